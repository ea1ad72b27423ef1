/*
 * Registers the "window" and "webview" query builtins, which read the call's target window and
 * answer its title, sizes, position, scale factor and monitors as JSON. window_query wraps one
 * Window operation: it finds the window, runs the query, and converts the result through the
 * to_json overload matching its type. An error from either step becomes the call's answer.
 */
#include <optional>

#include "host/app.h"
#include "host/standard_builtins.h"
#include "host/window.h"

namespace host {
namespace {

nlohmann::json to_json(const PhysicalPosition& p) { return {{"x", p.x}, {"y", p.y}}; }
nlohmann::json to_json(const PhysicalSize& s) { return {{"width", s.width}, {"height", s.height}}; }
nlohmann::json to_json(const Monitor& m) {
    return {{"name", m.name}, {"position", to_json(m.position)}, {"size", to_json(m.size)},
            {"scaleFactor", m.scale_factor}};
}
// An absent monitor answers JSON null.
nlohmann::json to_json(const std::optional<Monitor>& m) { return m ? to_json(*m) : nlohmann::json(); }
nlohmann::json to_json(const std::vector<Monitor>& all) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& m : all) list.push_back(to_json(m));
    return list;
}
nlohmann::json to_json(const std::string& text) { return text; }
nlohmann::json to_json(double number) { return number; }

// A query of the target window through one Window operation.
template <class Query>
BuiltinHandler window_query(Query query) {
    return [query](const BuiltinCall& call) -> Result<nlohmann::json> {
        auto window = target_window(call);
        if (!window) return window.error();
        auto answer = query(*window.value());
        if (!answer) return answer.error();
        return to_json(answer.value());
    };
}

// Bounds are half-open: a 1920x1080 monitor at (1920, 0) holds x = 1920 but not x = 3840, so a
// point on a shared edge belongs to one monitor only. Casting the unsigned size to double keeps
// the sum signed for monitors at negative positions.
bool contains(const Monitor& m, double x, double y) {
    return x >= m.position.x && y >= m.position.y && x < m.position.x + static_cast<double>(m.size.width) &&
           y < m.position.y + static_cast<double>(m.size.height);
}

// Answers labels in the order app.windows() gives them. Serves both the window list and the web
// view list.
nlohmann::json labels(App& app) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& window : app.windows()) list.push_back(window->label());
    return list;
}

}  // namespace

void add_window_builtins(BuiltinCommands& builtins) {
    builtins.add("window", "title", window_query([](Window& w) { return w.title(); }));
    builtins.add("window", "scale-factor", window_query([](Window& w) { return w.scale_factor(); }));
    builtins.add("window", "inner-size", window_query([](Window& w) { return w.inner_size(); }));
    builtins.add("window", "outer-size", window_query([](Window& w) { return w.outer_size(); }));
    builtins.add("window", "outer-position", window_query([](Window& w) { return w.outer_position(); }));
    builtins.add("window", "current-monitor", window_query([](Window& w) { return w.current_monitor(); }));
    builtins.add("window", "available-monitors", window_query([](Window& w) { return w.available_monitors(); }));
    builtins.add("window", "monitor-from-point", [](const BuiltinCall& call) -> Result<nlohmann::json> {
        // Coordinates are checked before the window, so a bad argument is reported even when the
        // window is missing.
        auto x = number_member(call, "x");
        if (!x) return x.error();
        auto y = number_member(call, "y");
        if (!y) return y.error();
        auto window = target_window(call);
        if (!window) return window.error();
        auto monitors = window.value()->available_monitors();
        if (!monitors) return monitors.error();
        // The first monitor in the list that holds the point wins. A point on no monitor answers
        // null.
        for (const auto& m : monitors.value()) {
            if (contains(m, x.value(), y.value())) return to_json(m);
        }
        return nlohmann::json();
    });
    builtins.add("window", "get-all-windows",
                 [](const BuiltinCall& call) -> Result<nlohmann::json> { return labels(call.app); });

    // Every window holds one web view that fills it and shares its label.
    builtins.add("webview", "get-all-webviews",
                 [](const BuiltinCall& call) -> Result<nlohmann::json> { return labels(call.app); });
    builtins.add("webview", "webview-size", window_query([](Window& w) { return w.inner_size(); }));
    builtins.add("webview", "webview-position", window_query([](Window& w) -> Result<PhysicalPosition> {
        // Asking for the size first makes a query of a gone window fail as the other queries do,
        // instead of answering the origin.
        if (auto size = w.inner_size(); !size) return size.error();
        return PhysicalPosition{0, 0};
    }));
}

}  // namespace host
