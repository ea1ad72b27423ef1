#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/result.h"

namespace host {

// Whom an event is for: every window, or the windows with one label.
// JSON: {"kind": "Any"} or {"kind": "Label", "label": "main"}.
struct EventTarget {
    enum class Kind { Any, Label };
    Kind kind = Kind::Any;
    std::string label;

    static Result<EventTarget> from_json(const nlohmann::json& json);
    static EventTarget any() { return {}; }
    static EventTarget window(std::string label) { return {Kind::Label, std::move(label)}; }
};

// The pages' event subscriptions, by window, and the delivery of events to
// them. A delivery hands the page a list of {handler, record} where the
// record is {event, id, payload} and `id` is the subscription's event id.
class EventHub {
public:
    using Deliver = std::function<void(const std::string& window_label, const nlohmann::json& deliveries)>;

    explicit EventHub(Deliver deliver) : deliver_(std::move(deliver)) {}

    // Subscribes the page of a window; answers the new event id.
    Result<std::uint64_t> listen(const std::string& window_label, std::string_view event,
                                 EventTarget target, std::uint64_t handler);
    Result<void> unlisten(const std::string& window_label, std::string_view event, std::uint64_t event_id);

    // Delivers the event to the subscriptions in those of `open_windows` that
    // the target reaches. An invalid event name is an error; nobody to
    // deliver to is not.
    Result<void> emit(std::span<const std::string> open_windows, const EventTarget& target,
                      std::string_view event, const nlohmann::json& payload);

    // The page of the window went away (closed, reloaded or navigated).
    void forget(const std::string& window_label);

private:
    struct Subscription {
        std::uint64_t id;
        std::string event;
        EventTarget target;
        std::uint64_t handler;
    };

    Deliver deliver_;
    std::uint64_t next_id_ = 1;
    std::map<std::string, std::vector<Subscription>, std::less<>> by_window_;
};

}  // namespace host
