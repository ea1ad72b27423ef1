/*
 * Answers a page's bridge message through its reply channel. answer_page_call parses the message
 * and checks that the calling window still exists. run then asks the permission authority whether
 * the call is refused, a built-in host command, or an application command for the shell's
 * dispatcher. Built-in commands need JSON arguments and are answered here from their Result. For
 * application commands the reply channel moves into the Invoke, and the dispatcher owns the answer
 * from then on. A channel dropped unanswered rejects in its destructor.
 */
#include "host/page_calls.h"

#include <exception>

#include <glib.h>

#include "host/app.h"
#include "host/window.h"

namespace host {
namespace {

HostError malformed(const std::string& why) { return host_error("the host cannot read this call: " + why); }

// Reading JSON does not recurse, but copying, comparing and writing a value
// do, once per level: deeper calls are refused before anything walks them.
constexpr int kMaxNesting = 128;

// The callback sees every start of an object or array with its depth. Once the limit is reached it
// returns false for every later event, so nothing more is kept. The third argument turns parse
// errors into a discarded value instead of an exception.
Result<nlohmann::json> parse_json(std::string_view text, const char* what) {
    bool too_deep = false;
    auto limit = [&too_deep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxNesting) too_deep = true;
        return !too_deep;  // keeps nothing more once too deep
    };
    auto json = nlohmann::json::parse(text, limit, false);
    // Checked before is_discarded, so a call that is too deep is reported as such rather than as
    // not JSON.
    if (too_deep) {
        return malformed(std::string(what) + " nests deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    if (json.is_discarded()) return malformed(std::string(what) + " is not JSON");
    if (!json.is_object()) return malformed(std::string(what) + " is not a JSON object");
    return json;
}

// The decoded bytes are copied into a vector and GLib's buffer is freed at once, so the body owns
// its bytes.
std::vector<std::uint8_t> from_base64(const std::string& text) {
    gsize size = 0;
    guchar* bytes = g_base64_decode(text.c_str(), &size);
    std::vector<std::uint8_t> out(bytes, bytes + size);
    g_free(bytes);
    return out;
}

void run(App& app, const std::shared_ptr<Window>& window, PageCall call, ReplyChannel& reply,
         const CallServices& services) {
    const std::string& label = window->label();
    // A call is local only when the host-observed origin is one of ours and it came from the top
    // frame. The window's label is passed as both labels of the source.
    const bool local = services.local_pages.is_local_call(call.origin, call.top_frame);
    const CallDecision decision =
        services.authority.check(call.command, CallSource{label, label, local, call.origin});
    switch (decision.route) {
        case CallDecision::Route::Refused:
            reply.reject(decision.refusal);
            return;
        case CallDecision::Route::HostCommand: {
            const auto* args = std::get_if<nlohmann::json>(&call.body);
            // Built-in commands read JSON only; a call that carries bytes is refused here, before
            // the builtin runs.
            if (!args) {
                reply.reject("command " + call.command + ": the arguments must be JSON, not raw bytes");
                return;
            }
            auto answer = services.builtins.run(decision.command, BuiltinCall{app, window, call.command, *args});
            answer ? reply.resolve(std::move(answer).value()) : reply.reject(answer.error().message);
            return;
        }
        case CallDecision::Route::Application: {
            // The reply moves into the Invoke. From here on only invoke.reply can answer, and the
            // caller's channel is empty, so its later rejects do nothing.
            Invoke invoke{call.command, std::move(call.body), window, app, std::move(reply)};
            // No dispatcher, or one that returns false, means nobody knows the command. The
            // rejection goes through the moved channel.
            if (!services.dispatcher || !services.dispatcher(invoke)) {
                invoke.reply.reject(command_not_found(invoke.command));
            }
            return;
        }
    }
}

}  // namespace

Result<PageCall> parse_page_call(std::string_view message) {
    auto outer = parse_json(message, "the message");
    if (!outer) return outer.error();
    const nlohmann::json& m = outer.value();
    // The message needs a string origin, a boolean top and a string call. The call is a second
    // JSON text held as a string and parsed under the same depth limit.
    if (!m.contains("origin") || !m["origin"].is_string() || !m.contains("top") || !m["top"].is_boolean() ||
        !m.contains("call") || !m["call"].is_string()) {
        return malformed("the message lacks its origin, frame or call");
    }
    auto inner = parse_json(m["call"].get<std::string>(), "the call");
    if (!inner) return inner.error();
    const nlohmann::json& c = inner.value();
    if (!c.contains("cmd") || !c["cmd"].is_string()) return malformed("the call names no command");

    PageCall call{m["origin"].get<std::string>(), m["top"].get<bool>(), c["cmd"].get<std::string>(), {}};
    // When both are present, "bytes" wins over "args". A call with neither gets a null JSON body.
    if (c.contains("bytes")) {
        if (!c["bytes"].is_string()) return malformed("the raw bytes of " + call.command + " are not base64 text");
        call.body = from_base64(c["bytes"].get<std::string>());
    } else {
        call.body = c.contains("args") ? c["args"] : nlohmann::json();
    }
    return call;
}

void answer_page_call(App& app, std::shared_ptr<Window> window, std::string_view message,
                      ReplyChannel reply, const CallServices& services) {
    auto call = parse_page_call(message);
    if (!call) {
        reply.reject(call.error().message);
        return;
    }
    // A null window means the calling window closed before the message was handled; the rejection
    // still names the command.
    if (!window) {
        reply.reject("command " + call.value().command + ": the calling window is closed");
        return;
    }
    // The command name is copied before the call moves into run, so the catch block can still name
    // it.
    const std::string command = call.value().command;
    try {
        run(app, window, std::move(call).value(), reply, services);
    } catch (const std::exception& error) {
        // The reply may have moved into the dispatcher's call; a channel
        // still here rejects, one that moved rejected when it was dropped.
        reply.reject("command " + command + " failed: " + error.what());
    }
}

}  // namespace host
