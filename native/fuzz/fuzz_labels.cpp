// Window-label patterns of the capability, and the checks of event names
// and window labels. The input is a pattern and a label, split at the first
// NUL byte. The matcher must agree with a plain dynamic-programming match,
// and names must follow their rule: not empty, valid UTF-8, no blank, no
// punctuation but '-', '/', ':' and '_'; an event name the rule accepts is
// one the event hub delivers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glib.h>

#include "fuzz_check.h"
#include "host/event_hub.h"
#include "host/names.h"
#include "host/permissions.h"

namespace {

using fuzz::require;

// '*' matches any run of characters, everything else itself.
bool reference_match(std::string_view pattern, std::string_view label) {
    std::vector<char> row(label.size() + 1, 0), next(label.size() + 1, 0);
    row[0] = 1;
    for (std::size_t l = 1; l <= label.size(); ++l) row[l] = 0;
    for (char p : pattern) {
        next[0] = p == '*' && row[0];
        for (std::size_t l = 1; l <= label.size(); ++l) {
            next[l] = p == '*' ? (row[l] || next[l - 1]) : (row[l - 1] && p == label[l - 1]);
        }
        row.swap(next);
    }
    return row[label.size()];
}

void check_name(std::string_view name) {
    const bool valid = host::is_valid_event_name(name);
    require(valid == host::is_valid_window_label(name));
    if (!valid) return;
    require(!name.empty());
    require(g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr));
    for (unsigned char c : name) {
        if (c < 0x80) require(g_ascii_isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_');
    }
    host::EventHub hub([](const std::string&, const nlohmann::json&) {});
    require(static_cast<bool>(hub.emit({}, host::EventTarget::any(), name, nullptr)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\0');
    const std::string_view pattern = input.substr(0, split);
    const std::string_view label = split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);

    auto compiled = host::LabelPattern::compile(pattern);
    require(static_cast<bool>(compiled) == !pattern.empty());
    if (compiled) require(compiled.value().matches(label) == reference_match(pattern, label));
    check_name(pattern);
    check_name(label);
    return 0;
}
