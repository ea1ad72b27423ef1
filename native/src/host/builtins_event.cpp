/*
 * Adds the event group's built-in commands: listen, unlisten, emit and emit-to, each reading its
 * arguments from the call and handing them to the shared EventHub. Listening and unlistening are
 * tied to the calling window's label; emitting passes the labels of the windows open at call time
 * together with a target, which emit fixes to any and emit-to reads from the "target" argument.
 * The handlers capture the hub by reference, so it must outlive the registered commands.
 */
#include <string>
#include <vector>

#include "host/app.h"
#include "host/invoke.h"
#include "host/standard_builtins.h"

namespace host {
namespace {

std::vector<std::string> open_labels(App& app) {
    std::vector<std::string> labels;
    // A snapshot taken at each emit, so windows opened later are not included.
    for (const auto& window : app.windows()) labels.push_back(window->label());
    return labels;
}

Result<EventTarget> target_member(const BuiltinCall& call) {
    if (!call.args.is_object() || !call.args.contains("target")) {
        return host_error(argument_error(call.command, "target", "is missing"));
    }
    auto target = EventTarget::from_json(call.args["target"]);
    if (!target) return host_error(argument_error(call.command, "target", "is not valid: " + target.error().message));
    return target;
}

Result<std::uint64_t> id_member(const BuiltinCall& call, std::string_view key) {
    // Reused for the missing and not-a-number errors; the check below then refuses negatives and
    // fractions such as -1 or 2.5.
    auto number = number_member(call, key);
    if (!number) return number.error();
    const auto& value = call.args[std::string(key)];
    if (!value.is_number_unsigned()) {
        return host_error(argument_error(call.command, key, "must be a whole number of 0 or more"));
    }
    return value.get<std::uint64_t>();
}

nlohmann::json payload_member(const BuiltinCall& call) {
    // An absent payload, or non-object arguments, gives JSON null.
    return call.args.is_object() && call.args.contains("payload") ? call.args["payload"] : nlohmann::json();
}

Result<nlohmann::json> emit(const BuiltinCall& call, EventHub& events, const EventTarget& target) {
    auto event = text_member(call, "event");
    if (!event) return event.error();
    const auto labels = open_labels(call.app);
    // Success answers JSON null; the hub's error is returned unchanged.
    if (auto sent = events.emit(labels, target, event.value(), payload_member(call)); !sent) return sent.error();
    return nlohmann::json();
}

}  // namespace

void add_event_builtins(BuiltinCommands& builtins, EventHub& events) {
    builtins.add("event", "listen", [&events](const BuiltinCall& call) -> Result<nlohmann::json> {
        auto event = text_member(call, "event");
        if (!event) return event.error();
        auto target = target_member(call);
        if (!target) return target.error();
        auto handler = id_member(call, "handler");
        if (!handler) return handler.error();
        // The hub's listener id goes back to the page as a JSON number, for later use as "eventId"
        // in unlisten.
        auto id = events.listen(call.window->label(), event.value(), target.value(), handler.value());
        if (!id) return id.error();
        return nlohmann::json(id.value());
    });
    builtins.add("event", "unlisten", [&events](const BuiltinCall& call) -> Result<nlohmann::json> {
        auto event = text_member(call, "event");
        if (!event) return event.error();
        auto id = id_member(call, "eventId");
        if (!id) return id.error();
        // Removal is looked up by the calling window's label, the event name and the id.
        if (auto removed = events.unlisten(call.window->label(), event.value(), id.value()); !removed) {
            return removed.error();
        }
        return nlohmann::json();
    });
    // Same reading as emit-to, with the target fixed to any.
    builtins.add("event", "emit", [&events](const BuiltinCall& call) {
        return emit(call, events, EventTarget::any());
    });
    builtins.add("event", "emit-to", [&events](const BuiltinCall& call) -> Result<nlohmann::json> {
        auto target = target_member(call);
        if (!target) return target.error();
        return emit(call, events, target.value());
    });
}

}  // namespace host
