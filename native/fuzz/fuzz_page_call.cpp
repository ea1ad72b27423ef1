// Messages of a page's bridge, as any page script can make them: the host
// reads them, checks them against the capability, runs the built-in
// commands and the shell's commands with the arguments they carry, and
// answers every call exactly once with a reply it can send back.
//
// The first input byte picks what the rest is: 0, the whole message; 1, the
// call inside a message from the application's own page; otherwise, the
// argument text of a call to one of the commands below.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "context/app_context.h"
#include "fake_host.h"
#include "fuzz_check.h"
#include "host/page_calls.h"
#include "host/standard_builtins.h"
#include "shell/commands.h"

namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 14> kCommands{
    "open_url",       "open_panel",  "close_panel", "span_displays",          "event:listen",
    "event:unlisten", "event:emit",  "event:emit-to", "app:version",          "path:join",
    "path:resolve-directory", "window:inner-size", "window:monitor-from-point", "menu:new",
};

// The page's bridge sends text, which is always valid UTF-8.
std::string envelope(std::string_view call) {
    return json{{"origin", "pexo://app"}, {"top", true}, {"call", std::string(call)}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}

std::string message_for(const std::uint8_t* data, std::size_t size) {
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0]) {
        case 0:
            return std::string(rest);
        case 1:
            return envelope(rest);
        default: {
            const std::string_view command = kCommands[data[0] % kCommands.size()];
            return envelope("{\"id\":1,\"cmd\":\"" + std::string(command) + "\",\"args\":" + std::string(rest) + "}");
        }
    }
}

// The text the real bridge sends back to the page.
void require_sendable(const host::InvokeReply& reply) {
    fuzz::require(reply.ok || reply.value.is_string());
    (void)json{{"ok", reply.ok}, {"value", reply.value}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Built once: the context, and the built-in commands with their event hub,
// whose subscriptions are dropped after every input.
struct Host {
    const host::AppContext context = context::build_app_context(context::AssetTable::embedded());
    host::EventHub events{[](const std::string&, const json& deliveries) {
        (void)deliveries.dump(-1, ' ', false, json::error_handler_t::replace);
    }};
    host::BuiltinCommands builtins;
    const host::CommandDispatcher dispatcher = shell::dispatch_command;
    const host::LocalPages local{{"pexo://app"}};
    const host::CallServices services{context.authority, builtins, dispatcher, local};

    Host() {
        host::add_app_builtins(builtins, {"PEXO Hostcraft", "1.0.0", "com.quillmereapps.hostcraft"});
        host::add_event_builtins(builtins, events);
        host::add_path_builtins(builtins, "com.quillmereapps.hostcraft");
        host::add_window_builtins(builtins);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    shell::use_open_tool_for_tests("/nonexistent/open-tool");  // no program is ever started
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static Host host;
    const std::string message = message_for(data, size);

    fake::FakeApp app;
    app.add_window("main");
    int answers = 0;
    std::optional<host::InvokeReply> reply;
    host::answer_page_call(app, app.get_window("main"), message, host::ReplyChannel([&](host::InvokeReply r) {
                               ++answers;
                               reply = std::move(r);
                           }),
                           host.services);
    fuzz::require(answers == 1);
    require_sendable(*reply);
    for (const auto& window : app.windows()) host.events.forget(window->label());
    return 0;
}
