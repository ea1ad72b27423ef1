/*
 * Answers the page's four native commands by name: dispatch_command finds the handler in a fixed
 * table, and each handler reads its string argument or the state registered by run, calls the
 * link, panel or span code, and resolves or rejects the call with the result.
 */
#include "shell/commands.h"

#include <array>
#include <utility>

#include "host/start_program.h"
#include "shell/labels.h"
#include "shell/panels.h"
#include "shell/span.h"
#include "shell/states.h"

namespace shell {
namespace {

std::string& tool_path() {
    // One process-wide path, set from the build-time PEXO_OPEN_TOOL value on first use; returning
    // a reference lets use_open_tool_for_tests replace it.
    static std::string path = PEXO_OPEN_TOOL;
    return path;
}

bool is_web_or_mail_link(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

void fail(host::Invoke& call, const host::HostError& error) { call.reply.reject(error.message); }

// Nothing replies null, a text replies that text, an error its text.
void reply_with(host::Invoke& call, const host::Result<void>& result) {
    result ? call.reply.resolve(nullptr) : fail(call, result.error());
}

void reply_with(host::Invoke& call, const host::Result<std::string>& result) {
    result ? call.reply.resolve(result.value()) : fail(call, result.error());
}

// Both states are registered by run before anything can call.
template <class State>
host::Result<State*> state(host::Invoke& call) {
    // A null pointer from the app means the type was never managed; it becomes an error reply
    // instead of a dereference.
    if (State* value = call.app.state<State>()) return value;
    return host::host_error("command " + call.command + ": the application state it needs is missing");
}

// Each command takes its parameters in order; the first that fails is the reply.
void run_open_url(host::Invoke& call) {
    auto url = host::string_argument(call, "url");
    if (!url) return fail(call, url.error());
    reply_with(call, open_url(url.value()));
}

void run_open_panel(host::Invoke& call) {
    auto which = host::string_argument(call, "which");
    if (!which) return fail(call, which.error());
    auto cfg = state<Cfg>(call);
    if (!cfg) return fail(call, cfg.error());
    reply_with(call, open_panel_window(call.app, which.value(), cfg.value()->product));
}

void run_span_displays(host::Invoke& call) {
    auto saved = state<Saved>(call);
    if (!saved) return fail(call, saved.error());
    reply_with(call, span_displays(call.app, *saved.value()));
}

void run_close_panel(host::Invoke& call) {
    auto which = host::string_argument(call, "which");
    if (!which) return fail(call, which.error());
    close_panel(call.app, which.value());
    call.reply.resolve(nullptr);
}

using Command = void (*)(host::Invoke&);

// Names are matched exactly, in table order; a new command needs an entry here.
constexpr std::array<std::pair<std::string_view, Command>, 4> kCommands{{
    {"open_url", run_open_url},
    {"open_panel", run_open_panel},
    {"close_panel", run_close_panel},
    {"span_displays", run_span_displays},
}};

}  // namespace

const std::string& open_tool() { return tool_path(); }

void use_open_tool_for_tests(std::string path) { tool_path() = std::move(path); }

host::Result<void> open_url(std::string_view url) {
    if (!is_web_or_mail_link(url)) return host::host_error("Only web links can be opened.");
    auto started = host::start_program(open_tool(), {std::string(url)});
    if (!started) return started.error();
    return {};
}

void close_panel(host::App& app, std::string_view which) {
    // An unknown panel name finds no window and does nothing; the close request's result is
    // dropped, and run_close_panel resolves either way.
    if (auto window = app.get_window(panel_label(which))) (void)window->close();
}

bool dispatch_command(host::Invoke& call) {
    // When no name matches, the call is left untouched and false lets the host answer it.
    for (const auto& [name, command] : kCommands) {
        if (call.command == name) {
            command(call);
            return true;
        }
    }
    return false;
}

}  // namespace shell
