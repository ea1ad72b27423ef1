// Accelerator text as a menu definition gives it. Parsing never fails
// other than with its error; a combination it accepts has exactly one key
// of a known kind, reads the same in any letter case, and written out in
// the canonical form parses back to itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "host/accelerator.h"

namespace {

using fuzz::require;
using host::Accelerator;
using host::NamedKey;

// Compares every field, so a case-flipped parse or a round trip that drops or adds any modifier or
// key fails the check.
bool same(const Accelerator& a, const Accelerator& b) {
    return a.primary == b.primary && a.command == b.command && a.control == b.control && a.alt == b.alt &&
           a.alt_graph == b.alt_graph && a.shift == b.shift && a.character == b.character &&
           a.named == b.named && a.function_key == b.function_key;
}

// In the order of NamedKey.
constexpr std::string_view kNamedKeys[] = {"",       "Space",  "Tab",    "Enter",    "Escape", "Backspace",
                                            "Delete", "Insert", "Home",   "End",      "PageUp", "PageDown",
                                            "Up",     "Down",   "Left",   "Right"};

// Writes the set modifiers in one fixed order, then the single key: control with character 'K'
// gives "Ctrl+K", function_key 5 gives "F5". '+' is written as "Plus" because '+' separates the
// parts.
std::string canonical(const Accelerator& a) {
    std::string text;
    for (auto [on, name] : {std::pair{a.primary, "CmdOrCtrl+"}, {a.command, "Cmd+"}, {a.control, "Ctrl+"},
                            {a.alt, "Alt+"}, {a.alt_graph, "AltGr+"}, {a.shift, "Shift+"}}) {
        if (on) text += name;
    }
    if (a.character == '+') return text + "Plus";
    if (a.character) return text + a.character;
    if (a.function_key) return text + "F" + std::to_string(a.function_key);
    // Reached only when named is set, since the input already passed the one-key check; the enum
    // value indexes kNamedKeys.
    return text + std::string(kNamedKeys[static_cast<int>(a.named)]);
}

// Swaps only ASCII letters, so UTF-8 bytes above 0x7f pass through unchanged.
std::string flip_case(std::string_view text) {
    std::string flipped(text);
    for (char& c : flipped) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return flipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = host::parse_accelerator(text);
    auto flipped = host::parse_accelerator(flip_case(text));
    // Letter case must not decide whether the text is accepted.
    require(static_cast<bool>(parsed) == static_cast<bool>(flipped));
    if (!parsed) {
        // The error must quote the whole input text.
        require(parsed.error().message.starts_with("invalid accelerator \"" + std::string(text) + "\": "));
        return 0;
    }
    const Accelerator& a = parsed.value();
    require(same(a, flipped.value()));
    // Each of the three key kinds counts as one, and exactly one may be set.
    const int keys = (a.character != 0) + (a.named != NamedKey::None) + (a.function_key != 0);
    require(keys == 1);
    // Printable ASCII other than space, and never a lowercase letter, which is why both cases of
    // the text agree.
    if (a.character) require(a.character > ' ' && a.character < 0x7f && !(a.character >= 'a' && a.character <= 'z'));
    if (a.function_key) require(a.function_key >= 1 && a.function_key <= 24);
    // The canonical text must parse back to the same combination.
    auto again = host::parse_accelerator(canonical(a));
    require(again && same(again.value(), a));
    return 0;
}
