#pragma once

#include <string>

#include "host/builtin_commands.h"
#include "host/event_hub.h"

namespace host {

// The application facts the app group reports.
struct AppFacts {
    std::string name;
    std::string version;
    std::string identifier;
};

// The built-in commands every backend shares, by group.
void add_app_builtins(BuiltinCommands& builtins, AppFacts facts);
void add_event_builtins(BuiltinCommands& builtins, EventHub& events);
// `identifier` names the application's own folders (app-data and the like).
void add_path_builtins(BuiltinCommands& builtins, std::string identifier);
// Window and web-view queries answered through the Window interface.
void add_window_builtins(BuiltinCommands& builtins);

}  // namespace host
