// Test helper: the real shell on the real host, started like the application,
// with a line-based control channel for the bridge tests. It starts the
// given program wherever the application would start the open tool.
//
//   pexo-bridge-driver OPEN_TOOL
//
// Standard input, one JSON object a line:
//   {"eval": BODY, "window": LABEL} runs BODY as an async function in the page
//                                  (main world) of the window LABEL, "main" when
//                                  not given; replies its value
//   {"run": SCRIPT}                runs SCRIPT there and replies as soon as it
//                                  has run (for a script that starts a modal
//                                  dialog on a timer)
//   {"emit": [LABEL, EVENT, TEXT]} emits through the host, as the shell does
//   {"print_to": PDF}              the page's next print() goes to PDF, no dialog
// Standard output, one JSON object a line: {"reply": ...} or {"error": ...}
// for each request in order; {"event": ...} whenever the page loads, a
// download ends, a script dialog opens or a print job is done.

#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "context/app_context.h"
#include "host/builder.h"
#include "host/gtk/gtk_window.h"
#include "shell/commands.h"
#include "shell/run.h"

namespace {

using nlohmann::json;

host::App* g_app = nullptr;
WebKitWebView* g_view = nullptr;
std::string g_print_to;

void say(const json& line) { std::cout << line.dump() << std::endl; }

void say_result(JSCValue* value, GError* error) {
    if (!value) {
        say({{"error", std::string(error->message)}});
        g_error_free(error);
        return;
    }
    json reply = nullptr;
    if (!jsc_value_is_undefined(value)) {
        gchar* text = jsc_value_to_json(value, 0);
        reply = text ? json::parse(text, nullptr, false) : json();
        g_free(text);
    }
    say({{"reply", reply}});
    g_object_unref(value);
}

// The error is read only once the call has set it: as one more argument of
// the same call it could be read first, still empty.
void on_eval_done(GObject* source, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
    say_result(value, error);
}

void on_run_done(GObject* source, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
    say_result(value, error);
}

void handle(const json& request) {
    if (request.contains("eval")) {
        const std::string body = request["eval"].get<std::string>();
        auto window = g_app->get_window(request.value("window", "main"));
        WebKitWebView* view = window ? host::gtk::web_view_of(*window) : nullptr;
        if (!view) return say({{"error", "no such window"}});
        webkit_web_view_call_async_javascript_function(view, body.c_str(), -1, nullptr, nullptr, nullptr,
                                                       nullptr, on_eval_done, nullptr);
    } else if (request.contains("run")) {
        const std::string script = request["run"].get<std::string>();
        webkit_web_view_evaluate_javascript(g_view, script.c_str(), -1, nullptr, nullptr, nullptr, on_run_done,
                                            nullptr);
    } else if (request.contains("emit")) {
        const auto& e = request["emit"];
        auto sent = g_app->emit_to(e[0].get<std::string>(), e[1].get<std::string>(), e[2].get<std::string>());
        sent ? say({{"reply", true}}) : say({{"error", sent.error().message}});
    } else if (request.contains("print_to")) {
        g_print_to = request["print_to"].get<std::string>();
        say({{"reply", true}});
    } else {
        say({{"error", "unknown request"}});
    }
}

gboolean on_input(GIOChannel* channel, GIOCondition, gpointer) {
    gchar* line = nullptr;
    if (g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        g_free(line);
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }
    json request = json::parse(line, nullptr, false);
    g_free(line);
    if (request.is_object()) {
        handle(request);
    } else {
        say({{"error", "not a JSON object"}});
    }
    return G_SOURCE_CONTINUE;
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_FINISHED) say({{"event", "loaded"}, {"uri", webkit_web_view_get_uri(view)}});
}

gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer) {
    say({{"event", "dialog"}, {"message", webkit_script_dialog_get_message(dialog)}});
    return FALSE;  // the web view draws it, as in the application
}

void on_print_finished(WebKitPrintOperation*, gpointer data) {
    auto* path = static_cast<std::string*>(data);
    say({{"event", "printed"}, {"path", *path}});
    delete path;
}

gboolean on_print(WebKitWebView*, WebKitPrintOperation* operation, gpointer) {
    if (g_print_to.empty()) return FALSE;  // the application's own dialog
    GtkPrintSettings* settings = gtk_print_settings_new();
    gchar* uri = g_filename_to_uri(g_print_to.c_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_settings_set_printer(settings, "Print to File");
    webkit_print_operation_set_print_settings(operation, settings);
    g_signal_connect(operation, "finished", G_CALLBACK(on_print_finished), new std::string(g_print_to));
    webkit_print_operation_print(operation);
    g_print_to.clear();
    g_free(uri);
    g_object_unref(settings);
    return TRUE;
}

void on_download_finished(WebKitDownload* download, gpointer) {
    say({{"event", "downloaded"}, {"path", webkit_download_get_destination(download)}});
}

void on_download_failed(WebKitDownload*, GError* error, gpointer) {
    say({{"event", "download-failed"}, {"message", std::string(error->message)}});
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
    g_signal_connect(download, "finished", G_CALLBACK(on_download_finished), nullptr);
    g_signal_connect(download, "failed", G_CALLBACK(on_download_failed), nullptr);
}

void attach(host::Window& window) {
    g_app = &window.app();
    g_view = host::gtk::web_view_of(window);
    g_signal_connect(g_view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    g_signal_connect(g_view, "script-dialog", G_CALLBACK(on_script_dialog), nullptr);
    g_signal_connect(g_view, "print", G_CALLBACK(on_print), nullptr);
    g_signal_connect(webkit_web_view_get_context(g_view), "download-started", G_CALLBACK(on_download_started),
                     nullptr);
    if (!webkit_web_view_is_loading(g_view)) on_load_changed(g_view, WEBKIT_LOAD_FINISHED, nullptr);
    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, GIOCondition(G_IO_IN | G_IO_HUP), on_input, nullptr);
    g_io_channel_unref(input);  // the watch keeps its own
}

host::Builder driver_builder() {
    host::Builder builder = host::default_builder();
    builder.on_window_event([](host::Window& window, const host::WindowEvent& event) {
        if (!g_view && window.label() == "main" && event.kind != host::WindowEvent::Kind::Destroyed) {
            attach(window);
        }
    });
    return builder;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pexo-bridge-driver OPEN_TOOL\n";
        return 2;
    }
    shell::use_open_tool_for_tests(argv[1]);
    constexpr shell::Product kProduct{"PEXO Hostcraft", "HC", "Hostcraft", "com.quillmereapps.hostcraft"};
    shell::run(kProduct, shell::Opts{},
               shell::Startup{
                   .builder = driver_builder,
                   .assets = context::AssetTable::embedded,
                   .context_main = context::context_thread_main,
               });
}
