/*
 * Parses key-combination text such as "CmdOrCtrl+Shift+D" into an Accelerator. parse_accelerator
 * splits on every '+', treats every token but the last as a modifier and the last as the key, and
 * reports the first failing token in a host error quoting the whole text. Modifier and key names
 * are compared without regard to ASCII case through equals_ignoring_case.
 */
#include "host/accelerator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace host {
namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    // Sizes are compared first so std::equal never reads past the end of b; the unsigned char
    // casts keep std::tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Sets the modifier the token names; false when it names none.
bool apply_modifier(std::string_view token, Accelerator& accelerator) {
    const std::array<std::pair<std::string_view, bool Accelerator::*>, 12> modifiers{{
        {"CmdOrCtrl", &Accelerator::primary},
        {"CommandOrControl", &Accelerator::primary},
        {"Cmd", &Accelerator::command},
        {"Command", &Accelerator::command},
        {"Super", &Accelerator::command},
        {"Meta", &Accelerator::command},
        {"Ctrl", &Accelerator::control},
        {"Control", &Accelerator::control},
        {"Alt", &Accelerator::alt},
        {"Option", &Accelerator::alt},
        {"AltGr", &Accelerator::alt_graph},
        {"Shift", &Accelerator::shift},
    }};
    // Tokens must match a whole name, so "Alt" never matches "AltGr"; repeating a modifier just
    // sets its flag again without error.
    for (const auto& [name, flag] : modifiers) {
        if (equals_ignoring_case(token, name)) {
            accelerator.*flag = true;
            return true;
        }
    }
    return false;
}

NamedKey named_key(std::string_view token) {
    static constexpr std::array<std::pair<std::string_view, NamedKey>, 17> keys{{
        {"Space", NamedKey::Space},       {"Tab", NamedKey::Tab},
        {"Enter", NamedKey::Enter},       {"Return", NamedKey::Enter},
        {"Escape", NamedKey::Escape},     {"Esc", NamedKey::Escape},
        {"Backspace", NamedKey::Backspace}, {"Delete", NamedKey::Delete},
        {"Insert", NamedKey::Insert},     {"Home", NamedKey::Home},
        {"End", NamedKey::End},           {"PageUp", NamedKey::PageUp},
        {"PageDown", NamedKey::PageDown}, {"Up", NamedKey::Up},
        {"Down", NamedKey::Down},         {"Left", NamedKey::Left},
        {"Right", NamedKey::Right},
    }};
    for (const auto& [name, key] : keys) {
        if (equals_ignoring_case(token, name)) return key;
    }
    return NamedKey::None;
}

// "F1" to "F24", else 0.
int function_key(std::string_view token) {
    // Only "F" plus one or two digits passes; a leading zero is refused, so "F0" and "F01" give 0,
    // and "F25" gives 0 through the limit below.
    if (token.size() < 2 || token.size() > 3 || (token[0] != 'F' && token[0] != 'f')) return 0;
    const std::string_view digits = token.substr(1);
    if (digits[0] == '0' || !std::all_of(digits.begin(), digits.end(),
                                         [](unsigned char c) { return std::isdigit(c); })) {
        return 0;
    }
    // At most two checked digits, so std::stoi cannot throw here.
    const int number = std::stoi(std::string(digits));
    return number <= 24 ? number : 0;
}

bool apply_key(std::string_view token, Accelerator& accelerator) {
    // A single visible character, upper-cased, e.g. "d" becomes 'D'; a space is not graphic and
    // must be written "Space".
    if (token.size() == 1 && std::isgraph(static_cast<unsigned char>(token[0]))) {
        accelerator.character = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
        return true;
    }
    // A literal '+' key cannot be written: "Ctrl++" splits into "Ctrl", "" and "", and the empty
    // middle token fails as a modifier.
    if (equals_ignoring_case(token, "Plus")) {
        accelerator.character = '+';
        return true;
    }
    // Both are set, but no named key starts with 'F' plus digits, so at most one is nonzero and
    // character stays 0.
    accelerator.named = named_key(token);
    accelerator.function_key = function_key(token);
    return accelerator.named != NamedKey::None || accelerator.function_key != 0;
}

HostError invalid(std::string_view text, const std::string& reason) {
    return host_error("invalid accelerator \"" + std::string(text) + "\": " + reason);
}

}  // namespace

Result<Accelerator> parse_accelerator(std::string_view text) {
    std::vector<std::string_view> tokens;
    for (std::size_t start = 0;;) {
        const std::size_t plus = text.find('+', start);
        // When no '+' remains, substr clamps the npos length to the end; empty text gives one
        // empty token and then "it names no key".
        tokens.push_back(text.substr(start, plus - start));
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    Accelerator accelerator;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!apply_modifier(tokens[i], accelerator)) {
            return invalid(text, "\"" + std::string(tokens[i]) + "\" is not a modifier");
        }
    }
    // E.g. "Ctrl+" leaves an empty last token.
    if (tokens.back().empty()) return invalid(text, "it names no key");
    if (!apply_key(tokens.back(), accelerator)) {
        return invalid(text, "\"" + std::string(tokens.back()) + "\" is not a key");
    }
    return accelerator;
}

}  // namespace host
