#pragma once

#include <string>
#include <string_view>

#include "host/app.h"
#include "host/invoke.h"
#include "host/result.h"

namespace shell {

// The program that opens links in the user's default browser or mail
// program, fixed when the application is built.
const std::string& open_tool();
// Tests only: makes open_url start another program.
void use_open_tool_for_tests(std::string path);

// Starts the open tool with the link as its one argument, when the link is a
// web or mail link; returns once the tool has started.
host::Result<void> open_url(std::string_view url);

// Asks the window labelled "panel-" + which to close, if there is one.
void close_panel(host::App& app, std::string_view which);

// The host's command dispatcher: answers true when it knows the command (and
// has then answered the call), false to leave it to the host.
bool dispatch_command(host::Invoke& call);

}  // namespace shell
