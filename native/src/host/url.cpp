#include "host/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace host {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool valid_scheme(std::string_view scheme) {
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front()))) return false;
    return std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
}

bool valid_reg_name(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

bool valid_ipv6_literal(std::string_view host) {
    // "[::]" is the shortest accepted literal. Only the character set inside the brackets is
    // checked, not the address's structure.
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    auto inner = host.substr(1, host.size() - 2);
    return std::all_of(inner.begin(), inner.end(), [](unsigned char c) {
        return std::isxdigit(c) || c == ':' || c == '.';
    });
}

HostError invalid(std::string_view text, std::string_view why) {
    return host_error("invalid URL \"" + std::string(text) + "\": " + std::string(why));
}

}  // namespace

Result<Url> Url::parse(std::string_view text) {
    const auto separator = text.find("://");
    if (separator == std::string_view::npos) return invalid(text, "no scheme");
    Url url;
    if (!valid_scheme(text.substr(0, separator))) return invalid(text, "bad scheme");
    url.scheme = lower(text.substr(0, separator));

    auto rest = text.substr(separator + 3);
    const auto authority_end = rest.find_first_of("/?#");
    auto authority = rest.substr(0, authority_end);
    rest = authority_end == std::string_view::npos ? std::string_view{} : rest.substr(authority_end);
    // Any user-info part is refused outright instead of being parsed.
    if (authority.find('@') != std::string_view::npos) return invalid(text, "credentials");

    std::string_view host_part = authority;
    const auto bracket = authority.rfind(']');
    const auto colon = authority.rfind(':');
    // A colon counts as the port separator only after the last ']', so "[::1]:8080" gives host
    // "[::1]" and port 8080, while "[::1]" has no port.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        host_part = authority.substr(0, colon);
        auto digits = authority.substr(colon + 1);
        unsigned value = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // "host:" fails on the empty digits, "80a" on the end check, and "70000" on the range
        // check.
        if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
            value > 65535) {
            return invalid(text, "bad port");
        }
        url.port = static_cast<std::uint16_t>(value);
    }
    if (!valid_reg_name(host_part) && !valid_ipv6_literal(host_part)) {
        return invalid(text, "bad host");
    }
    url.host = lower(host_part);

    const auto hash = rest.find('#');
    if (hash != std::string_view::npos) {
        url.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    const auto question = rest.find('?');
    if (question != std::string_view::npos) {
        url.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    // Only the path is checked for spaces, control characters and DEL; the query and fragment are
    // not.
    if (std::any_of(rest.begin(), rest.end(),
                    [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) {
        return invalid(text, "bad path");
    }
    url.path = rest.empty() ? "/" : std::string(rest);
    return url;
}

std::string Url::to_string() const {
    std::string out = scheme + "://" + host;
    // A port is printed only when one was given, even if it is the scheme's usual one.
    if (port) out += ":" + std::to_string(*port);
    out += path;
    if (!query.empty()) out += "?" + query;
    if (!fragment.empty()) out += "#" + fragment;
    return out;
}

bool Url::is_loopback() const {
    // Any host starting with "127." counts as loopback.
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

}  // namespace host
