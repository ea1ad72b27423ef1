// The floor the application's start-up and memory are measured against: the
// least GTK 3 + WebKitGTK window that shows a page, one web view loading a
// tiny document through a URL scheme of its own. Same inner size as the
// application's main window, so both draw the same number of pixels. Its text
// stands in the lower half of the window, where the start-up watcher looks.
//
//   pexo-bench-floor [--no-compositing]
//
// --no-compositing draws the page without GL layers, as the application does.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>

namespace {

constexpr char kPage[] =
    "<!doctype html><meta charset=\"utf-8\"><title>Floor</title>"
    "<p style=\"font: 32px sans-serif; margin-top: 70vh\">The least window that shows a page.</p>";

void answer(WebKitURISchemeRequest* request, gpointer) {
    GInputStream* stream = g_memory_input_stream_new_from_data(kPage, sizeof kPage - 1, nullptr);
    webkit_uri_scheme_request_finish(request, stream, sizeof kPage - 1, "text/html");
    g_object_unref(stream);
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    WebKitWebContext* context = webkit_web_context_get_default();
    webkit_web_context_register_uri_scheme(context, "floor", answer, nullptr, nullptr);

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1450, 900);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    GtkWidget* view = webkit_web_view_new_with_context(context);
    if (argc > 1 && std::strcmp(argv[1], "--no-compositing") == 0) {
        webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
    gtk_container_add(GTK_CONTAINER(window), view);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "floor://page/");
    gtk_widget_show_all(window);
    gtk_main();
}
