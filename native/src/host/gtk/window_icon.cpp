#include "host/gtk/window_icon.h"

#include <gtk/gtk.h>

namespace host::gtk {

void set_default_window_icon(const RgbaImage& icon) {
    if (!icon.pixels || icon.size < std::size_t{icon.width} * icon.height * 4) return;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(
        icon.pixels, GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(icon.width),
        static_cast<int>(icon.height), static_cast<int>(icon.width * 4), nullptr, nullptr);
    gtk_window_set_default_icon(pixbuf);
    g_object_unref(pixbuf);
}

}  // namespace host::gtk
