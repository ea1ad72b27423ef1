#include "shell/commands.h"

#include <array>
#include <utility>

#include "host/start_program.h"

namespace shell {
namespace {

std::string& tool_path() {
    static std::string path = PEXO_OPEN_TOOL;
    return path;
}

bool is_web_or_mail_link(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

void reply_with(host::Invoke& call, const host::Result<void>& result) {
    if (result) {
        call.reply.resolve(nullptr);
    } else {
        call.reply.reject(result.error().message);
    }
}

// Each command takes its parameters in order; the first that fails is the reply.
void run_open_url(host::Invoke& call) {
    auto url = host::string_argument(call, "url");
    if (!url) return reply_with(call, url.error());
    reply_with(call, open_url(url.value()));
}

void run_close_panel(host::Invoke& call) {
    auto which = host::string_argument(call, "which");
    if (!which) return reply_with(call, which.error());
    close_panel(call.app, which.value());
    reply_with(call, {});
}

using Command = void (*)(host::Invoke&);

constexpr std::array<std::pair<std::string_view, Command>, 2> kCommands{{
    {"open_url", run_open_url},
    {"close_panel", run_close_panel},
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
    if (auto window = app.get_window("panel-" + std::string(which))) (void)window->close();
}

bool dispatch_command(host::Invoke& call) {
    for (const auto& [name, command] : kCommands) {
        if (call.command == name) {
            command(call);
            return true;
        }
    }
    return false;
}

}  // namespace shell
