/*
 * Builds the GTK top-level windows, each holding a WebKit view and an optional menu bar above it,
 * and keeps one shared WindowRecord per window that the app's registry owns. Callers reach a
 * window through GtkWindowHandle, which holds only a weak reference and fails with a "closed"
 * error once the record is freed or its window pointer cleared. GTK signals on the window become
 * WindowEvents passed to the app, each with a fresh handle. Closing is asked for through an idle
 * source, at most one per window, and the destroy signal drops the handlers and any pending source
 * before the app clears the record.
 */
#include "host/gtk/gtk_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include "host/events.h"
#include "host/gtk/gtk_app.h"
#include "host/gtk/menu.h"
#include "host/gtk/monitors.h"

namespace host::gtk {
namespace {

// Idle callback of request_close: the heap weak_ptr lets it find the window gone and do nothing.
// pending_close is cleared before the delete is dispatched, since the window may be destroyed
// inside that dispatch and on_destroy would otherwise remove this source while it runs.
gboolean deliver_close(gpointer data) {
    auto record = static_cast<std::weak_ptr<WindowRecord>*>(data)->lock();
    if (!record || !record->window) return G_SOURCE_REMOVE;
    record->pending_close = 0;
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(record->window));
    if (!gdk) return G_SOURCE_REMOVE;
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    // gdk_event_free releases the event's window, so the event takes its own reference here to
    // leave the window's count as it was.
    event->any.window = GDK_WINDOW(g_object_ref(gdk));
    event->any.send_event = TRUE;
    gtk_main_do_event(event);  // as the close button: delete-event, then destroy
    gdk_event_free(event);
    return G_SOURCE_REMOVE;
}

// What gtk_window_close() does, one request at a time: GTK 3 keeps a
// single pending close per window, and a second call before the first has
// run leaves the first one's callback behind to work on the freed window.
// A close asked for while one is pending is the same close.
void request_close(WindowRecord& record) {
    // An unrealized window has no GdkWindow to send the delete to, so nothing is queued;
    // create_window realizes even hidden windows. The weak_ptr passed as data is deleted by the
    // destroy notify when the source goes, whether it ran or on_destroy removed it.
    if (record.pending_close || !gtk_widget_get_realized(GTK_WIDGET(record.window))) return;
    record.pending_close = g_idle_add_full(
        G_PRIORITY_DEFAULT, deliver_close, new std::weak_ptr<WindowRecord>(record.self),
        [](gpointer data) { delete static_cast<std::weak_ptr<WindowRecord>*>(data); });
}

// Clamping first keeps lround's result within int; halves round away from zero, so 12.5 becomes
// 13, and 1e12 becomes 1000000000.
int to_int(double value) { return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9))); }

// Negative logical sizes become 0 before scaling: at scale 2, 800 x 600 gives 1600 x 1200 and -5 x
// 10 gives 0 x 20.
PhysicalSize physical_size(int width, int height, int scale) {
    return {static_cast<std::uint32_t>(std::max(width, 0) * scale),
            static_cast<std::uint32_t>(std::max(height, 0) * scale)};
}

// The page's area: the window's size less the menu bar above the page.
PhysicalSize page_size(const WindowRecord& record) {
    int width = 0, height = 0;
    gtk_window_get_size(record.window, &width, &height);
    // GTK sizes are logical: an 800 x 630 window with a 30-high menu bar at scale 2 gives a page
    // of 1600 x 1200.
    return physical_size(width, height - page_top(record), gtk_widget_get_scale_factor(GTK_WIDGET(record.window)));
}

// A Window over one record that does not keep it alive: the label and app are copied so they stay
// readable after the window is destroyed, while every other call goes through live() and fails
// once the record is freed or its window pointer cleared. window_handle makes a new one each time,
// so several handles can stand for one window.
class GtkWindowHandle final : public Window {
public:
    explicit GtkWindowHandle(const std::shared_ptr<WindowRecord>& record)
        : label_(record->label), app_(record->app), record_(record) {}

    const std::string& label() const override { return label_; }
    App& app() override { return *app_; }

    Result<std::string> title() const override {
        auto r = live();
        if (!r) return r.error();
        const gchar* title = gtk_window_get_title(r.value()->window);
        return std::string(title ? title : "");
    }

    Result<double> scale_factor() const override {
        auto r = live();
        if (!r) return r.error();
        return static_cast<double>(gtk_widget_get_scale_factor(GTK_WIDGET(r.value()->window)));
    }

    Result<PhysicalPosition> outer_position() const override {
        auto r = live();
        if (!r) return r.error();
        int x = 0, y = 0;
        gtk_window_get_position(r.value()->window, &x, &y);
        // gtk_window_get_position gives logical coordinates; the integer scale factor turns them
        // into physical ones, so (100, 50) at scale 2 is (200, 100).
        const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(r.value()->window));
        return PhysicalPosition{x * scale, y * scale};
    }

    Result<PhysicalSize> outer_size() const override {
        auto r = live();
        if (!r) return r.error();
        GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(r.value()->window));
        // Frame extents include the window manager's decorations and exist only once the window
        // has a GdkWindow, so before that this is an error.
        if (!gdk) return host_error("window \"" + label_ + "\" is not on screen yet");
        GdkRectangle frame;
        gdk_window_get_frame_extents(gdk, &frame);
        const int scale = gdk_window_get_scale_factor(gdk);
        return physical_size(frame.width, frame.height, scale);
    }

    Result<PhysicalSize> inner_size() const override {
        auto r = live();
        if (!r) return r.error();
        return page_size(*r.value());
    }

    Result<std::optional<Monitor>> current_monitor() const override {
        auto r = live();
        if (!r) return r.error();
        GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(r.value()->window));
        // A window without a GdkWindow yet reports no monitor instead of failing.
        if (!gdk) return std::optional<Monitor>{};
        return monitor_of(gdk);
    }

    Result<std::vector<Monitor>> available_monitors() const override {
        auto r = live();
        if (!r) return r.error();
        return all_monitors(gtk_widget_get_display(GTK_WIDGET(r.value()->window)));
    }

    Result<void> set_fullscreen(bool fullscreen) override {
        return act([&](GtkWindow* w) { fullscreen ? gtk_window_fullscreen(w) : gtk_window_unfullscreen(w); });
    }
    Result<void> unmaximize() override { return act(gtk_window_unmaximize); }
    Result<void> unminimize() override { return act(gtk_window_deiconify); }
    Result<void> set_focus() override { return act(gtk_window_present); }
    Result<void> set_position(LogicalPosition p) override {
        return act([&](GtkWindow* w) { gtk_window_move(w, to_int(p.x), to_int(p.y)); });
    }
    Result<void> set_size(LogicalSize s) override {
        // Written as a negation so that a NaN width or height fails too.
        if (!(s.width >= 1 && s.height >= 1)) return host_error("a window size must be at least 1 x 1");
        auto r = live();
        if (!r) return r.error();
        // The requested size is the page's, so the menu bar's height is added: 800 x 600 with a
        // 30-high bar asks GTK for 800 x 630.
        gtk_window_resize(r.value()->window, to_int(s.width), to_int(s.height) + page_top(*r.value()));
        return {};
    }
    Result<void> close() override {
        auto r = live();
        if (!r) return r.error();
        // Returns success when a close is already pending; the window then closes once, through
        // that request.
        request_close(*r.value());
        return {};
    }

    // Null once the record is freed or its window cleared; the lock ends here, so the pointer is
    // good only while the registry or a caller still holds the record.
    WindowRecord* record() const {
        auto record = record_.lock();
        return record && record->window ? record.get() : nullptr;
    }

private:
    Result<WindowRecord*> live() const {
        WindowRecord* r = record();
        if (r && r->window) return r;
        return host_error("window \"" + label_ + "\" is closed");
    }

    // Runs one GTK call on the live window; a plain GTK function such as gtk_window_unmaximize
    // fits as the operation as well as a lambda.
    template <class F>
    Result<void> act(F&& operation) {
        auto r = live();
        if (!r) return r.error();
        operation(r.value()->window);
        return {};
    }

    std::string label_;
    GtkApp* app_;
    std::weak_ptr<WindowRecord> record_;
};

// Signal data is the raw record pointer; it stays valid for the handlers because on_destroy
// disconnects them all before the record can be freed.
WindowRecord* as_record(gpointer data) { return static_cast<WindowRecord*>(data); }

void send(WindowRecord* record, WindowEvent event) {
    // The lock fails once no shared owner is left, and the event is then dropped; the handle lives
    // only for this dispatch.
    if (auto self = record->self.lock()) {
        GtkWindowHandle handle(self);
        record->app->window_event(handle, event);
    }
}

// configure-event fires for many reasons, so the last position and page size are kept and Moved or
// Resized goes out only for a value that changed. Returning FALSE lets GTK go on with its own
// handling.
gboolean on_configure(GtkWidget* widget, GdkEventConfigure*, gpointer data) {
    WindowRecord* record = as_record(data);
    const int scale = gtk_widget_get_scale_factor(widget);
    int x = 0, y = 0;
    gtk_window_get_position(record->window, &x, &y);
    const PhysicalPosition position{x * scale, y * scale};
    const PhysicalSize size = page_size(*record);
    if (position.x != record->last_position.x || position.y != record->last_position.y) {
        record->last_position = position;
        send(record, {.kind = WindowEvent::Kind::Moved, .position = position});
    }
    if (size.width != record->last_size.width || size.height != record->last_size.height) {
        record->last_size = size;
        send(record, {.kind = WindowEvent::Kind::Resized, .size = size});
    }
    return FALSE;
}

gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
    send(as_record(data), {.kind = WindowEvent::Kind::CloseRequested});
    return FALSE;  // nobody holds a close back
}

gboolean on_focus(GtkWidget*, GdkEventFocus* event, gpointer data) {
    // One handler serves both focus-in and focus-out; the event's in field tells which.
    send(as_record(data), {.kind = WindowEvent::Kind::Focused, .focused = event->in != 0});
    return FALSE;
}

void on_scale_changed(GObject* widget, GParamSpec*, gpointer data) {
    const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(widget));
    send(as_record(data), {.kind = WindowEvent::Kind::ScaleFactorChanged,
                           .scale_factor = static_cast<double>(scale)});
}

void on_destroy(GtkWidget* widget, gpointer data) {
    WindowRecord* record = as_record(data);
    g_signal_handlers_disconnect_by_data(widget, record);  // the record goes away next
    // A queued close would otherwise fire after the window is gone; exchange clears the id before
    // removal so it is never removed twice.
    if (record->pending_close) g_source_remove(std::exchange(record->pending_close, 0));
    // The app clears the record's pointers, sends Destroyed and ends the loop after the last
    // window; the record may be freed when this returns, so nothing may follow that touches it.
    record->app->window_destroyed(record->label);
}

void apply_background(GtkWindow* window, WebKitWebView* view, const Rgba& color) {
    // Channels are 0 to 255 and GDK wants 0 to 1, so an alpha of 128 becomes about 0.502. The
    // view's colour shows before the page paints, and the CSS rule colours the window around it.
    const GdkRGBA rgba{color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0};
    webkit_web_view_set_background_color(view, &rgba);
    GtkCssProvider* css = gtk_css_provider_new();
    gchar* rule = g_strdup_printf("window { background-color: rgba(%u,%u,%u,%.3f); }", color.red,
                                  color.green, color.blue, color.alpha / 255.0);
    gtk_css_provider_load_from_data(css, rule, -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)),
                                   GTK_STYLE_PROVIDER(css), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_free(rule);
    // The style context keeps its own reference to the provider.
    g_object_unref(css);
}

// The definition's sizes are the page's: the window is taller by the menu
// bar above it, at start and at its limits.
void fit_to_page(const WindowRecord& record, const WindowDef& def) {
    // page_top measures the menu bar, which create_window has already packed and shown when it
    // calls this.
    const int top = page_top(record);
    gtk_window_set_default_size(record.window, to_int(def.width), to_int(def.height) + top);
    GdkGeometry hints{};
    int mask = 0;
    // With one minimum given, the other is 1; with one maximum given, the other is G_MAXSHORT, and
    // the bar's height is added only to a height that was given. For example min_width 400 with a
    // 30-high bar gives a minimum of 400 x 31.
    if (def.min_width || def.min_height) {
        hints.min_width = to_int(def.min_width.value_or(1));
        hints.min_height = to_int(def.min_height.value_or(1)) + top;
        mask |= GDK_HINT_MIN_SIZE;
    }
    if (def.max_width || def.max_height) {
        hints.max_width = to_int(def.max_width.value_or(G_MAXSHORT));
        hints.max_height = def.max_height ? to_int(*def.max_height) + top : G_MAXSHORT;
        mask |= GDK_HINT_MAX_SIZE;
    }
    if (mask) gtk_window_set_geometry_hints(record.window, nullptr, &hints, static_cast<GdkWindowHints>(mask));
}

// Maximise and minimise have no GTK switch of their own: tell the window
// manager which frame functions the window offers.
void on_realize_functions(GtkWidget* widget, gpointer data) {
    // The functions travel packed in the signal's data pointer; gdk_window_set_functions needs the
    // GdkWindow, which exists only from realize on.
    auto functions = static_cast<GdkWMFunction>(GPOINTER_TO_UINT(data));
    gdk_window_set_functions(gtk_widget_get_window(widget), functions);
}

void apply_frame_functions(GtkWindow* window, const WindowDef& def) {
    // With both on, the window manager's own defaults stand. Otherwise the set is listed in full:
    // resizable, not minimizable, maximizable and closable gives move, close, resize and maximize.
    if (def.maximizable && def.minimizable) return;
    guint functions = GDK_FUNC_MOVE | GDK_FUNC_CLOSE;
    if (def.resizable) functions |= GDK_FUNC_RESIZE;
    if (def.minimizable) functions |= GDK_FUNC_MINIMIZE;
    if (def.maximizable) functions |= GDK_FUNC_MAXIMIZE;
    if (!def.closable) functions &= ~GDK_FUNC_CLOSE;
    g_signal_connect(window, "realize", G_CALLBACK(on_realize_functions), GUINT_TO_POINTER(functions));
}

// A web view for the window, its page already loading.
WebKitWebView* start_page(GtkApp& app, const WindowDef& def) {
    // The bridge makes the view for this label in the persistent or the ephemeral web context,
    // chosen by incognito.
    WebKitWebView* view = app.bridge().create_view(def.label, app.web_context(def.incognito));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    // Developer tools stay off unless the definition turns them on.
    webkit_settings_set_enable_developer_extras(settings, def.devtools.value_or(false));
    // The pages are documents (no canvas, video or animation loop): drawing
    // them without GL layers starts them in about half the time and keeps
    // some 200 MB less resident where GL is software, as on a machine with no
    // GPU, at the cost of a backdrop blur and of GPU-smooth scrolling.
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    // Without a drop target on the view, drags cannot be dropped on the page.
    if (!def.drag_drop_enabled) gtk_drag_dest_unset(GTK_WIDGET(view));
    // page_url points at the dev server or at the app's own scheme, as the app's config says.
    webkit_web_view_load_uri(view, app.page_url(def.url).c_str());
    return view;
}

// Runs before anything is created, so a refused definition leaves no window or view behind. The
// size test is negated so that NaN fails.
Result<void> check_supported(const WindowDef& def) {
    if (def.transparent) return not_supported("a transparent window");
    if (def.content_protected) return not_supported("protecting a window from capture");
    if (def.zoom_hotkeys_enabled) return not_supported("zoom shortcut keys");
    if (def.theme) return not_supported("a fixed window theme");
    if (def.x.has_value() != def.y.has_value()) return host_error("a window position needs both x and y");
    if (!(def.width >= 1 && def.height >= 1)) return host_error("a window size must be at least 1 x 1");
    return {};
}

}  // namespace

Result<std::shared_ptr<WindowRecord>> create_window(GtkApp& app, const WindowDef& def,
                                                    const MenuBar* menu) {
    if (auto supported = check_supported(def); !supported) return supported.error();

    auto record = std::make_shared<WindowRecord>();
    // self must be set before any signal can fire, since send builds handles from it.
    record->self = record;
    record->app = &app;
    record->label = def.label;
    // The page's load goes first: the web process it starts is the longest
    // step before the first frame, and needs nothing of the window.
    record->view = start_page(app, def);

    GtkWindow* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    record->window = window;
    gtk_window_set_title(window, def.title.c_str());
    gtk_window_set_resizable(window, def.resizable);
    gtk_window_set_deletable(window, def.closable);
    gtk_window_set_decorated(window, def.decorations);
    gtk_window_set_keep_above(window, def.always_on_top);
    gtk_window_set_keep_below(window, def.always_on_bottom);
    if (def.visible_on_all_workspaces) gtk_window_stick(window);
    gtk_window_set_skip_taskbar_hint(window, def.skip_taskbar);
    // Both the taskbar and pager hints follow skip_taskbar.
    gtk_window_set_skip_pager_hint(window, def.skip_taskbar);
    gtk_window_set_accept_focus(window, def.focusable);
    gtk_window_set_focus_on_map(window, def.focus);
    apply_frame_functions(window, def);
    // An explicit position wins over centring; check_supported has already made sure x and y come
    // together.
    if (def.x && def.y) {
        gtk_window_move(window, to_int(*def.x), to_int(*def.y));
    } else if (def.center) {
        gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    }

    if (def.background_color) apply_background(window, record->view, *def.background_color);
    GtkWidget* content = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    if (menu) {
        record->menu_bar = create_menu_bar(*menu, *record);
        gtk_widget_show_all(record->menu_bar);  // a hidden bar would measure 0 high
        gtk_box_pack_start(GTK_BOX(content), record->menu_bar, FALSE, FALSE, 0);
    }
    gtk_box_pack_start(GTK_BOX(content), GTK_WIDGET(record->view), TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(window), content);
    // After the menu bar is packed, so page_top can measure it for the default size and limits.
    fit_to_page(*record, def);

    // Each handler gets the raw record; on_destroy disconnects them all by that pointer before the
    // record can go.
    g_signal_connect(window, "configure-event", G_CALLBACK(on_configure), record.get());
    g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), record.get());
    g_signal_connect(window, "focus-in-event", G_CALLBACK(on_focus), record.get());
    g_signal_connect(window, "focus-out-event", G_CALLBACK(on_focus), record.get());
    g_signal_connect(window, "notify::scale-factor", G_CALLBACK(on_scale_changed), record.get());
    g_signal_connect(window, "destroy", G_CALLBACK(on_destroy), record.get());

    if (def.maximized) gtk_window_maximize(window);
    if (def.fullscreen) gtk_window_fullscreen(window);
    if (def.visible) {
        gtk_widget_show_all(GTK_WIDGET(window));
        if (def.focus) gtk_window_present(window);
    } else {
        // A hidden window is still realized so it has a GdkWindow: request_close and outer_size
        // need one, and the realize handler sets its frame functions.
        gtk_widget_realize(GTK_WIDGET(window));
    }
    // Until the caller stores it in the registry, this shared_ptr is the record's only strong
    // owner.
    return record;
}

void bring_to_front(GtkWindow* window) {
    guint32 now = GDK_CURRENT_TIME;
#ifdef GDK_WINDOWING_X11
    // The window manager weighs a request by its time: the server's own is
    // later than any the user's last click or key press left.
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
    if (gdk && GDK_IS_X11_WINDOW(gdk)) now = gdk_x11_get_server_time(gdk);
#endif
    gtk_window_present_with_time(window, now);
}

int page_top(const WindowRecord& record) {
    // The bar's natural height as GTK measures it; the bar must be shown to measure more than 0.
    if (!record.menu_bar) return 0;
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_height(record.menu_bar, &minimum, &natural);
    return natural;
}

std::shared_ptr<Window> window_handle(const std::shared_ptr<WindowRecord>& record) {
    // Each call builds a new handle, so comparing handle pointers does not compare windows.
    return std::make_shared<GtkWindowHandle>(record);
}

WebKitWebView* web_view_of(Window& window) {
    // The cast yields null for a Window of another backend, and record() yields null once the
    // window is destroyed.
    auto* handle = dynamic_cast<GtkWindowHandle*>(&window);
    WindowRecord* record = handle ? handle->record() : nullptr;
    return record ? record->view : nullptr;
}

}  // namespace host::gtk
