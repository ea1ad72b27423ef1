// Test helper: the application's own host layer and context, with one
// addition: once the page has loaded it runs a local-storage read or write
// in the page, prints the result and closes the window like a user would.
//
//   pexo-page-probe set KEY VALUE   stores VALUE under KEY
//   pexo-page-probe dump            prints every stored key and value as JSON

#include <iostream>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "context/app_context.h"
#include "host/builder.h"
#include "host/gtk/gtk_window.h"

namespace {

std::string g_script;

// Success goes to standard output, anything else to standard error; either
// way the window closes normally and the process exits with status 0.
void finish(WebKitWebView* view, const std::string& output, bool ok) {
    (ok ? std::cout : std::cerr) << output << std::endl;
    gtk_window_close(GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view))));
}

void on_result(GObject* source, GAsyncResult* result, gpointer) {
    auto* view = WEBKIT_WEB_VIEW(source);
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(view, result, &error);
    if (!value) {
        finish(view, std::string("script failed: ") + error->message, false);
        g_error_free(error);
        return;
    }
    gchar* text = jsc_value_to_string(value);
    finish(view, text, true);
    g_free(text);
    g_object_unref(value);
}

void run_script(WebKitWebView* view) {
    webkit_web_view_evaluate_javascript(view, g_script.c_str(), -1, nullptr, nullptr, nullptr,
                                        on_result, nullptr);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_FINISHED) run_script(view);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "set" && argc == 4) {
        g_script = "localStorage.setItem(" + nlohmann::json(argv[2]).dump() + ", " +
                   nlohmann::json(argv[3]).dump() + "); 'stored'";
    } else if (command == "dump" && argc == 2) {
        g_script =
            "JSON.stringify(Object.fromEntries(Object.keys(localStorage).sort()"
            ".map(k => [k, localStorage.getItem(k)])))";
    } else {
        std::cerr << "usage: pexo-page-probe set KEY VALUE | dump\n";
        return 2;
    }

    host::Builder builder = host::default_builder();
    bool attached = false;
    builder.on_window_event([&](host::Window& window, const host::WindowEvent& event) {
        if (attached || event.kind == host::WindowEvent::Kind::Destroyed) return;
        WebKitWebView* view = host::gtk::web_view_of(window);
        if (!view) return;
        attached = true;
        if (webkit_web_view_is_loading(view)) {
            g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
        } else {
            run_script(view);
        }
    });
    host::LaunchFailure failure =
        std::move(builder).run(context::build_app_context(context::AssetTable::embedded()));
    if (const auto* error = std::get_if<host::HostError>(&failure)) {
        std::cerr << "the probe could not start: " << error->message << std::endl;
    } else {
        const auto& unusable = std::get<host::UnusableStorage>(failure);
        std::cerr << "the probe could not start: " << unusable.folder.path << ": " << unusable.reason << std::endl;
    }
    return 1;
}
