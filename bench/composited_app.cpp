// The application with its pages drawn in GL layers, as WebKitGTK does by
// default, to weigh the application's choice of drawing without them. The
// main window's first window event (its mapping) comes before its page has
// drawn, and turns compositing back on there.

#include "app_start.h"
#include "host/builder.h"
#include "host/gtk/gtk_window.h"

namespace {

bool g_switched = false;

host::Builder composited_builder() {
    host::Builder builder = host::default_builder();
    builder.on_window_event([](host::Window& window, const host::WindowEvent&) {
        WebKitWebView* view = host::gtk::web_view_of(window);
        if (g_switched || window.label() != "main" || !view) return;
        g_switched = true;
        webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
    });
    return builder;
}

}  // namespace

int main() { run_app(composited_builder); }
