/*
 * Parses and prints semantic versions. parse splits off "+build" at the first '+', then "-pre" at
 * the first '-' of what remains, and reads three dot-separated numbers from the rest. to_string
 * joins the parts again and leaves out an empty pre or build.
 */
#include "host/semver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace host {
namespace {

std::optional<std::uint64_t> parse_number(std::string_view digits) {
    // "0" passes and "01" fails. from_chars also fails on a value above the uint64 range or on a
    // non-digit.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Dot-separated identifiers of [0-9A-Za-z-], none empty.
bool valid_identifiers(std::string_view text) {
    // Fails for ".rc", "rc." and "rc..1", so every identifier is non-empty.
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    if (text.find("..") != std::string_view::npos) return false;
    return std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.';
    });
}

}  // namespace

Result<SemVer> SemVer::parse(std::string_view text) {
    const auto fail = [&] {
        return host_error("invalid semantic version \"" + std::string(text) + "\"");
    };
    SemVer version;
    std::string_view core = text;
    // build is split off first, so a '-' inside it stays there: "1.0.0+a-b" gives build "a-b" and
    // no pre.
    if (auto plus = core.find('+'); plus != std::string_view::npos) {
        version.build = std::string(core.substr(plus + 1));
        core = core.substr(0, plus);
        if (!valid_identifiers(version.build)) return fail();
    }
    if (auto dash = core.find('-'); dash != std::string_view::npos) {
        version.pre = std::string(core.substr(dash + 1));
        core = core.substr(0, dash);
        if (!valid_identifiers(version.pre)) return fail();
    }
    std::uint64_t* parts[] = {&version.major, &version.minor, &version.patch};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto dot = core.find('.');
        const bool last = i == 2;
        if (last != (dot == std::string_view::npos)) return fail();
        auto number = parse_number(core.substr(0, dot));
        if (!number) return fail();
        *parts[i] = *number;
        core = last ? std::string_view{} : core.substr(dot + 1);
    }
    return version;
}

std::string SemVer::to_string() const {
    std::string out = std::to_string(major) + "." + std::to_string(minor) + "." +
                      std::to_string(patch);
    if (!pre.empty()) out += "-" + pre;
    if (!build.empty()) out += "+" + build;
    return out;
}

}  // namespace host
