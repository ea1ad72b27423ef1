#include "host/gtk/window_icon.h"

#include <gtk/gtk.h>

namespace host::gtk {

void set_default_window_icon(const RgbaImage& icon) {
    if (!icon.pixels || icon.size < std::size_t{icon.width} * icon.height * 4) return;
    GdkPixbuf* full = gdk_pixbuf_new_from_data(
        icon.pixels, GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(icon.width),
        static_cast<int>(icon.height), static_cast<int>(icon.width * 4), nullptr, nullptr);
    // GDK on X11 silently drops icons past one request's worth (about 255 x
    // 255 in all), so smaller renderings go first; the full picture ends the
    // list for backends without that limit.
    GList* icons = nullptr;
    for (int edge : {16, 32, 48, 64, 128}) {
        if (edge < static_cast<int>(icon.width) && edge < static_cast<int>(icon.height)) {
            icons = g_list_append(icons, gdk_pixbuf_scale_simple(full, edge, edge, GDK_INTERP_BILINEAR));
        }
    }
    icons = g_list_append(icons, full);
    gtk_window_set_default_icon_list(icons);
    g_list_free_full(icons, g_object_unref);
}

}  // namespace host::gtk
