/*
 * Keeps each window's event subscriptions and hands emitted events to them. listen stores a
 * subscription under the window label, with an id from one counter shared by all windows. emit
 * walks the open windows, picks the subscriptions whose event name and target match, and sends
 * each window its matches in a single deliver_ call. unlisten and forget remove subscriptions, and
 * every event name passes check_name first.
 */
#include "host/event_hub.h"

#include <algorithm>

#include "host/names.h"

namespace host {
namespace {

Result<void> check_name(std::string_view event) {
    if (is_valid_event_name(event)) return {};
    return host_error("invalid event name \"" + std::string(event) +
                      "\": use letters, digits, '-', '/', ':' and '_'");
}

bool reaches(const EventTarget& target, const std::string& window_label) {
    return target.kind == EventTarget::Kind::Any || target.label == window_label;
}

// A subscription for one target hears events for everyone and for that target.
bool hears(const EventTarget& subscribed, const EventTarget& emitted) {
    return subscribed.kind == EventTarget::Kind::Any || emitted.kind == EventTarget::Kind::Any ||
           subscribed.label == emitted.label;
}

}  // namespace

Result<EventTarget> EventTarget::from_json(const nlohmann::json& json) {
    // Anything but an object with "kind" becomes null, which matches neither case and ends in the
    // error.
    const auto kind = json.is_object() && json.contains("kind") ? json["kind"] : nlohmann::json();
    if (kind == "Any") return any();
    if (kind == "Label" && json.contains("label") && json["label"].is_string()) {
        return window(json["label"].get<std::string>());
    }
    return host_error("an event target is {\"kind\": \"Any\"} or {\"kind\": \"Label\", \"label\": <text>}");
}

Result<std::uint64_t> EventHub::listen(const std::string& window_label, std::string_view event,
                                       EventTarget target, std::uint64_t handler) {
    if (auto valid = check_name(event); !valid) return valid.error();
    // The name is checked before the counter moves, so a rejected call uses up no id.
    const std::uint64_t id = next_id_++;
    by_window_[window_label].push_back({id, std::string(event), std::move(target), handler});
    return id;
}

Result<void> EventHub::unlisten(const std::string& window_label, std::string_view event,
                                std::uint64_t event_id) {
    if (auto valid = check_name(event); !valid) return valid;
    if (auto found = by_window_.find(window_label); found != by_window_.end()) {
        // Both the id and the event name must match. An unknown window or id is not an error.
        std::erase_if(found->second,
                      [&](const Subscription& s) { return s.id == event_id && s.event == event; });
    }
    return {};
}

Result<void> EventHub::emit(std::span<const std::string> open_windows, const EventTarget& target,
                            std::string_view event, const nlohmann::json& payload) {
    if (auto valid = check_name(event); !valid) return valid;
    for (const std::string& label : open_windows) {
        auto found = by_window_.find(label);
        // Subscribed windows that are not in `open_windows` get nothing.
        if (found == by_window_.end() || !reaches(target, label)) continue;
        nlohmann::json deliveries = nlohmann::json::array();
        for (const Subscription& s : found->second) {
            if (s.event != event || !hears(s.target, target)) continue;
            deliveries.push_back({{"handler", s.handler},
                                  {"record", {{"event", s.event}, {"id", s.id}, {"payload", payload}}}});
        }
        // A window with no matching subscription gets no call.
        if (!deliveries.empty()) deliver_(label, deliveries);
    }
    return {};
}

void EventHub::forget(const std::string& window_label) { by_window_.erase(window_label); }

}  // namespace host
