/*
 * Turns GDK monitors into the host's Monitor records in physical pixels. all_monitors walks a
 * display's monitors by index and skips any that GDK does not return. monitor_of picks the monitor
 * a window lies on. Both go through describe, which multiplies GDK's logical geometry by the
 * monitor's integer scale.
 */
#include "host/gtk/monitors.h"

namespace host::gtk {
namespace {

// Example: a logical area at (100, 0) of 1280x800 at scale 2 becomes position (200, 0) and size
// 2560x1600. A monitor without a model gets an empty name.
Monitor describe(GdkMonitor* monitor) {
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    const char* model = gdk_monitor_get_model(monitor);
    return Monitor{
        .name = model ? model : "",
        .position = {area.x * scale, area.y * scale},
        .size = {static_cast<std::uint32_t>(area.width * scale),
                 static_cast<std::uint32_t>(area.height * scale)},
        .scale_factor = static_cast<double>(scale),
    };
}

}  // namespace

std::vector<Monitor> all_monitors(GdkDisplay* display) {
    std::vector<Monitor> monitors;
    const int count = gdk_display_get_n_monitors(display);
    for (int i = 0; i < count; ++i) {
        if (GdkMonitor* monitor = gdk_display_get_monitor(display, i)) {
            monitors.push_back(describe(monitor));
        }
    }
    return monitors;
}

std::optional<Monitor> monitor_of(GdkWindow* window) {
    GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(window), window);
    if (!monitor) return std::nullopt;
    return describe(monitor);
}

}  // namespace host::gtk
