#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/builtin_commands.h"
#include "host/invoke.h"
#include "host/local_pages.h"
#include "host/permissions.h"
#include "host/result.h"

namespace host {

class App;
class Window;

// One message of a page's bridge as the host receives it: the calling
// frame's origin and whether it is the top frame (both observed by the
// host's own script, out of the page's reach), and the call itself.
struct PageCall {
    std::string origin;
    bool top_frame = false;
    std::string command;
    InvokeBody body;
};

// Reads a bridge message: a JSON text {origin, top, call} whose `call` is a
// JSON text {cmd, args} or {cmd, bytes} (raw bytes, base64).
Result<PageCall> parse_page_call(std::string_view message);

// What a page call needs of the host to be answered.
struct CallServices {
    const PermissionAuthority& authority;
    const BuiltinCommands& builtins;
    const CommandDispatcher& dispatcher;
    const LocalPages& local_pages;
};

// Checks the call against the authority and runs it: a built-in command, or
// the shell's dispatcher for application commands, or a refusal. Answers the
// reply exactly once, whatever happens, also for an unreadable message.
void answer_page_call(App& app, std::shared_ptr<Window> window, std::string_view message,
                      ReplyChannel reply, const CallServices& services);

}  // namespace host
