/*
 * Toggles the main window between its own frame and one stretched over the bounding box of every
 * display. The first call saves the current logical frame under the Saved lock and spreads the
 * window; the next call restores that frame and clears it.
 */
#include "shell/span.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

#include "shell/labels.h"

namespace shell {
namespace {

constexpr double kTopOffset = 25;
constexpr double kHeightAllowance = 28;
constexpr double kSmallestHeight = 600;

// Comparisons with a value that is not a number are false, so it is skipped.
void take_min(double& bound, double value) {
    if (value < bound) bound = value;
}
void take_max(double& bound, double value) {
    if (value > bound) bound = value;
}

std::optional<SavedFrame> current_frame(const host::Window& main) {
    auto read_scale = main.scale_factor();
    // An unreadable scale counts as 1.
    const double scale = read_scale ? read_scale.value() : 1.0;
    auto position = main.outer_position();
    auto size = main.inner_size();
    if (!position || !size) return std::nullopt;
    return SavedFrame{position.value().x / scale, position.value().y / scale,
                      size.value().width / scale, size.value().height / scale};
}

void move_to(host::Window& window, const SavedFrame& frame) {
    (void)window.set_position({frame.x, frame.y});
    (void)window.set_size({frame.width, frame.height});
}

}  // namespace

LogicalBounds display_union(const std::vector<host::Monitor>& displays) {
    // Starting from the extremes, an empty list returns left and top at the maximum and right and
    // bottom at its negative.
    constexpr double kMax = std::numeric_limits<double>::max();
    LogicalBounds bounds{kMax, kMax, -kMax, -kMax};
    for (const host::Monitor& display : displays) {
        const double s = display.scale_factor;
        const double left = display.position.x / s;
        const double top = display.position.y / s;
        take_min(bounds.left, left);
        take_min(bounds.top, top);
        take_max(bounds.right, left + display.size.width / s);
        take_max(bounds.bottom, top + display.size.height / s);
    }
    return bounds;
}

SavedFrame spread_frame(const LogicalBounds& bounds) {
    const double top = bounds.top + kTopOffset;
    // Example: displays covering 0 to 3840 by 0 to 1080 give x 0, y 25, width 3840 and height
    // max(1080 - 25 - 28, 600) = 1027.
    return SavedFrame{bounds.left, top, bounds.right - bounds.left,
                      std::max(bounds.bottom - top - kHeightAllowance, kSmallestHeight)};
}

host::Result<std::string> span_displays(host::App& app, Saved& saved) {
    auto main = app.get_window(kMainLabel);
    if (!main) return host::host_error("No main window");

    std::lock_guard hold(saved.lock);
    // A saved frame means the window is spread now; taking it out leaves Saved empty, so the next
    // call spreads again.
    if (auto previous = std::exchange(saved.frame, std::nullopt)) {
        move_to(*main, *previous);
        return std::string("Window returned to its previous size.");
    }

    auto displays = main->available_monitors();
    if (!displays) return displays.error();
    if (displays.value().empty()) return host::host_error("No displays found.");

    const SavedFrame spread = spread_frame(display_union(displays.value()));
    // If the current frame cannot be read, nothing is saved and the next call spreads again
    // instead of restoring.
    saved.frame = current_frame(*main);
    (void)main->set_fullscreen(false);
    (void)main->unmaximize();
    move_to(*main, spread);
    return "Window spread across " + std::to_string(displays.value().size()) +
           " display(s). Choose the command again to return.";
}

}  // namespace shell
