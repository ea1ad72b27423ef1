#pragma once

#include <optional>
#include <vector>

#include <gtk/gtk.h>

#include "host/geometry.h"

namespace host::gtk {

// Displays in physical pixels (GDK's logical geometry times its scale).
std::vector<Monitor> all_monitors(GdkDisplay* display);
std::optional<Monitor> monitor_of(GdkWindow* window);

}  // namespace host::gtk
