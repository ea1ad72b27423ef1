#include "host/gtk/window_icon.h"

#include <gtk/gtk.h>

namespace host::gtk {

void set_default_window_icon(const RgbaImage& icon) {
    if (!icon.pixels || icon.size < std::size_t{icon.width} * icon.height * 4) return;
    const int width = static_cast<int>(icon.width), height = static_cast<int>(icon.height);
    GdkPixbuf* full =
        gdk_pixbuf_new_from_data(icon.pixels, GDK_COLORSPACE_RGB, TRUE, 8, width, height, width * 4, nullptr, nullptr);
    // Renderings of the sizes window managers show, up to 128 x 128, and the
    // picture itself only when it is no larger: GDK on X11 drops icons past
    // one request's worth (about 255 x 255 in all) from the window's icon
    // list, yet draws the largest one it is given into the old-style icon
    // pixmap, which took longer than showing the window.
    constexpr int kLargestEdge = 128;
    GList* icons = nullptr;
    for (int edge : {16, 32, 48, 64, kLargestEdge}) {
        if (edge < width && edge < height) {
            icons = g_list_append(icons, gdk_pixbuf_scale_simple(full, edge, edge, GDK_INTERP_BILINEAR));
        }
    }
    if (width <= kLargestEdge && height <= kLargestEdge) icons = g_list_append(icons, g_object_ref(full));
    gtk_window_set_default_icon_list(icons);
    // GTK gives the default only to windows shown after it was set.
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item; item = item->next) {
        GtkWindow* window = GTK_WINDOW(item->data);
        if (gtk_widget_get_realized(GTK_WIDGET(window)) && !gtk_window_get_icon(window)) {
            gtk_window_set_icon_list(window, icons);
        }
    }
    g_list_free(toplevels);
    g_list_free_full(icons, g_object_unref);
    g_object_unref(full);
}

}  // namespace host::gtk
