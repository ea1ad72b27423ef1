/*
 * Registers the window commands that have to ask GTK itself. Each handler goes from the call's
 * target window to its web view and from the view to its toplevel GtkWindow, and any failure on
 * that path becomes the call's error before the query runs. Flag queries answer JSON booleans.
 * Positions come from GDK in logical pixels and are multiplied by the window's scale factor before
 * they are returned.
 */
#include "host/gtk/window_state_builtins.h"

#include <gtk/gtk.h>

#include "host/gtk/gtk_window.h"
#include "host/window.h"

namespace host::gtk {
namespace {

// A window whose web view is gone counts as closed, so every handler below refuses it by its label
// instead of touching a null view.
Result<WebKitWebView*> view_of(const BuiltinCall& call) {
    auto window = target_window(call);
    if (!window) return window.error();
    WebKitWebView* view = web_view_of(*window.value());
    if (!view) return host_error("window \"" + window.value()->label() + "\" is closed");
    return view;
}

Result<GtkWindow*> gtk_window_of(const BuiltinCall& call) {
    auto view = view_of(call);
    if (!view) return view.error();
    // The GTK window is the view's toplevel widget, so the queries describe the window that
    // contains the page rather than the view.
    return GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view.value())));
}

// Before the window is realized it has no GdkWindow and so no state, so every state flag reads
// false until then.
bool has_state(GtkWindow* window, GdkWindowState flag) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
    return gdk && (gdk_window_get_state(gdk) & flag) != 0;
}

// Wraps a query on the GtkWindow into a handler; lookup errors are returned before the query ever
// runs.
template <class Query>
BuiltinHandler on_window(Query query) {
    return [query](const BuiltinCall& call) -> Result<nlohmann::json> {
        auto window = gtk_window_of(call);
        if (!window) return window.error();
        return query(window.value());
    };
}

// Scales logical coordinates by the scale factor: x = 100, y = 40 at scale 2 gives {"x": 200, "y":
// 80}.
nlohmann::json position(int x, int y, int scale) { return {{"x", x * scale}, {"y", y * scale}}; }

}  // namespace

void add_window_state_builtins(BuiltinCommands& builtins) {
    // The GTK getters return gboolean or int; comparing with zero makes every answer a real JSON
    // boolean.
    const auto flag = [&](const char* name, auto query) {
        builtins.add("window", name, on_window([query](GtkWindow* w) { return nlohmann::json(query(w) != 0); }));
    };
    flag("is-focused", [](GtkWindow* w) { return gtk_window_is_active(w); });
    flag("is-maximized", [](GtkWindow* w) { return gtk_window_is_maximized(w); });
    flag("is-minimized", [](GtkWindow* w) { return has_state(w, GDK_WINDOW_STATE_ICONIFIED); });
    flag("is-fullscreen", [](GtkWindow* w) { return has_state(w, GDK_WINDOW_STATE_FULLSCREEN); });
    flag("is-always-on-top", [](GtkWindow* w) { return has_state(w, GDK_WINDOW_STATE_ABOVE); });
    flag("is-visible", [](GtkWindow* w) { return gtk_widget_is_visible(GTK_WIDGET(w)); });
    flag("is-enabled", [](GtkWindow* w) { return gtk_widget_is_sensitive(GTK_WIDGET(w)); });
    flag("is-resizable", [](GtkWindow* w) { return gtk_window_get_resizable(w); });
    flag("is-decorated", [](GtkWindow* w) { return gtk_window_get_decorated(w); });
    flag("is-closable", [](GtkWindow* w) { return gtk_window_get_deletable(w); });

    // Where the page's area starts on the screen: below the menu bar.
    builtins.add("window", "inner-position", [](const BuiltinCall& call) -> Result<nlohmann::json> {
        // Adds the view's offset inside its toplevel to the toplevel's screen origin. A menu bar
        // 30 pixels high moves the result 30 pixels down, and both parts are scaled together.
        auto view = view_of(call);
        if (!view) return view.error();
        GtkWidget* page = GTK_WIDGET(view.value());
        GtkWidget* toplevel = gtk_widget_get_toplevel(page);
        GdkWindow* gdk = gtk_widget_get_window(toplevel);
        if (!gdk) return host_error("the window is not on screen yet");
        int x = 0, y = 0, page_x = 0, page_y = 0;
        gdk_window_get_origin(gdk, &x, &y);
        gtk_widget_translate_coordinates(page, toplevel, 0, 0, &page_x, &page_y);
        return position(x + page_x, y + page_y, gdk_window_get_scale_factor(gdk));
    });
    builtins.add("window", "cursor-position", on_window([](GtkWindow* w) -> Result<nlohmann::json> {
        // The pointer comes from the display's default seat; with no seat or no pointer device the
        // call fails instead of reporting (0, 0).
        GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(w)));
        GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
        if (!pointer) return host_error("there is no pointer");
        int x = 0, y = 0;
        gdk_device_get_position(pointer, nullptr, &x, &y);
        return position(x, y, gtk_widget_get_scale_factor(GTK_WIDGET(w)));
    }));
    builtins.add("window", "internal-toggle-maximize", on_window([](GtkWindow* w) -> Result<nlohmann::json> {
        // Nothing reports the outcome: the reply is JSON null as soon as the request has been
        // made.
        gtk_window_is_maximized(w) ? gtk_window_unmaximize(w) : gtk_window_maximize(w);
        return nlohmann::json();
    }));
}

}  // namespace host::gtk
