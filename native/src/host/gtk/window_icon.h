#pragma once

#include "host/app_context.h"

namespace host::gtk {

// Makes the raw pixels every window's default icon, without copying them,
// and the icon of the windows already on screen that have none of their own.
void set_default_window_icon(const RgbaImage& icon);

}  // namespace host::gtk
