// The bridge round trip in the real web view: the application's shell, host
// and context started like the application, plus one bare script-message
// handler in the same web view that answers at once. Once the page has
// loaded it times, in alternating rounds, a cheap application command
// through the bridge (close_panel of a panel that has no window) against the
// bare round trip, prints the milliseconds per call of every round as JSON
// and quits.
//
//   pexo-bench-bridge ROUNDS CALLS

#include <cstdlib>
#include <iostream>
#include <string>

#include "app_start.h"
#include "host/builder.h"
#include "host/gtk/gtk_window.h"

namespace {

constexpr const char* kEchoHandler = "pexoBenchEcho";

// Rounds alternate (bridge, bare, bridge, bare, ...) so that both see the
// same machine; each round is the mean of CALLS sequential calls, because the
// page's clock is too coarse for a single call.
constexpr const char* kRounds = R"js(
const bridge = () => window.__pexoHost.invoke('close_panel', { which: 'bench-none' });
const bare = () => window.webkit.messageHandlers.pexoBenchEcho.postMessage('{}');
const round = async (call) => {
  const start = performance.now();
  for (let i = 0; i < calls; i += 1) await call();
  return (performance.now() - start) / calls;
};
await round(bridge); // a discarded round each: the JIT and caches settle
await round(bare);
const result = { bridge: [], bare: [] };
for (let i = 0; i < rounds; i += 1) {
  result.bridge.push(await round(bridge));
  result.bare.push(await round(bare));
}
return JSON.stringify(result);
)js";

int g_rounds = 0;
int g_calls = 0;
bool g_started = false;

gboolean on_echo(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer) {
    webkit_script_message_reply_return_value(reply, message);
    return TRUE;
}

void on_rounds_done(GObject* source, GAsyncResult* result, gpointer) {
    auto* view = WEBKIT_WEB_VIEW(source);
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(view, result, &error);
    if (value) {
        gchar* text = jsc_value_to_string(value);
        std::cout << text << std::endl;
        g_free(text);
        g_object_unref(value);
    } else {
        std::cerr << "the rounds failed: " << error->message << std::endl;
        g_error_free(error);
    }
    gtk_window_close(GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view))));
}

gboolean start_rounds(gpointer data) {
    auto* view = WEBKIT_WEB_VIEW(data);
    GVariantDict arguments;
    g_variant_dict_init(&arguments, nullptr);
    g_variant_dict_insert(&arguments, "rounds", "i", g_rounds);
    g_variant_dict_insert(&arguments, "calls", "i", g_calls);
    webkit_web_view_call_async_javascript_function(view, kRounds, -1, g_variant_dict_end(&arguments), nullptr,
                                                   nullptr, nullptr, on_rounds_done, nullptr);
    return G_SOURCE_REMOVE;
}

// The page gets a moment after its load to draw and settle.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_FINISHED) g_timeout_add(500, start_rounds, view);
}

void attach(host::Window& window) {
    WebKitWebView* view = host::gtk::web_view_of(window);
    if (!view) return;
    g_started = true;
    WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, kEchoHandler, nullptr);
    g_signal_connect(manager, "script-message-with-reply-received::pexoBenchEcho", G_CALLBACK(on_echo), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    if (!webkit_web_view_is_loading(view)) on_load_changed(view, WEBKIT_LOAD_FINISHED, nullptr);
}

host::Builder bench_builder() {
    host::Builder builder = host::default_builder();
    builder.on_window_event([](host::Window& window, const host::WindowEvent& event) {
        if (!g_started && window.label() == "main" && event.kind != host::WindowEvent::Kind::Destroyed) {
            attach(window);
        }
    });
    return builder;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (g_rounds = std::atoi(argv[1])) < 1 || (g_calls = std::atoi(argv[2])) < 1) {
        std::cerr << "usage: pexo-bench-bridge ROUNDS CALLS\n";
        return 2;
    }
    run_app(bench_builder);
}
