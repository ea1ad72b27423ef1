#pragma once

#include "host/builtin_commands.h"

namespace host::gtk {

// The window queries that need GTK itself: state flags, the content's
// position, the pointer, and the maximise toggle.
void add_window_state_builtins(BuiltinCommands& builtins);

}  // namespace host::gtk
