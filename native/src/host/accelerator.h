#pragma once

#include <string_view>

#include "host/result.h"

namespace host {

// Keys with a name of their own; printable characters and F1 to F24 are
// given otherwise.
enum class NamedKey {
    None,
    Space,
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
};

// A key combination in the host's notation: modifiers, then one key, joined
// by '+' and matched without regard to case, e.g. "CmdOrCtrl+Shift+D".
// Exactly one of character, named and function_key is set.
struct Accelerator {
    bool primary = false;  // CmdOrCtrl: Command on a Mac, Control elsewhere
    bool command = false;  // Cmd, Command, Super, Meta
    bool control = false;
    bool alt = false;  // Alt, Option
    bool alt_graph = false;
    bool shift = false;

    char character = 0;  // printable ASCII, letters in upper case; "Plus" is '+'
    NamedKey named = NamedKey::None;
    int function_key = 0;  // 1 to 24
};

// The combination, or a host error saying what is wrong with the text.
Result<Accelerator> parse_accelerator(std::string_view text);

}  // namespace host
