/*
 * Wires each window's web view to the host. create_view puts a relay script in every frame of an
 * isolated world, a page script in the top frame, and a message handler that can reply. Each
 * signal is bound to a ViewBinding holding the bridge and the window label. Page messages go
 * through answer to answer_page_call, and the reply returns as the JSON string {ok, value}. Events
 * flow back when EventHub calls deliver, which runs the deliver function in the labelled view's
 * bridge world.
 */
#include "host/gtk/page_bridge.h"

#include <vector>

#include "host/gtk/bridge_scripts.h"
#include "host/gtk/gtk_app.h"
#include "host/gtk/gtk_window.h"
#include "host/gtk/navigation_policy.h"
#include "host/gtk/url_scheme.h"
#include "host/gtk/window_state_builtins.h"
#include "host/page_calls.h"
#include "host/standard_builtins.h"

namespace host::gtk {
namespace {

// Which bridge and window a signal of one web view belongs to.
struct ViewBinding {
    PageBridge* bridge;
    std::string label;
};

// Runs as each connection's closure is destroyed, so every ViewBinding lives exactly as long as
// its connection.
void free_binding(gpointer data, GClosure*) { delete static_cast<ViewBinding*>(data); }

template <class Handler>
void connect_bound(gpointer instance, const char* signal, Handler handler, PageBridge* bridge,
                   const std::string& label) {
    // Each connection gets its own copy of the label. The handlers dereference the bridge, so it
    // must outlive the view and its manager.
    g_signal_connect_data(instance, signal, G_CALLBACK(handler), new ViewBinding{bridge, label}, free_binding,
                          GConnectFlags{});
}

std::string json_text(const nlohmann::json& value) {
    // Compact output without ASCII escaping; invalid UTF-8 in strings is replaced instead of
    // throwing.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

LocalPages local_pages_of(const AppConfig& config) {
    // The app scheme's origin always comes first. A dev server origin is added only when loading
    // from it and origin_of yields one.
    std::vector<std::string> origins{std::string(kAppScheme) + "://" + kAppHost};
    if (config.load_from_dev_server) {
        if (auto dev = origin_of(config.dev_server_url.to_string())) origins.push_back(*dev);
    }
    return LocalPages(std::move(origins));
}

// Answers through the web view's reply object, which is kept alive until the
// one answer has gone.
ReplyChannel reply_channel(JSCValue* message, WebKitScriptMessageReply* reply) {
    // The context and the reply are referenced here and released inside the callback. They
    // therefore survive until the host answers, even if that happens later.
    JSCContext* context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)));
    webkit_script_message_reply_ref(reply);
    return ReplyChannel([context, reply](InvokeReply answer) {
        const std::string text = json_text({{"ok", answer.ok}, {"value", answer.value}});
        JSCValue* value = jsc_value_new_string(context, text.c_str());
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
        webkit_script_message_reply_unref(reply);
        g_object_unref(context);
    });
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
    auto* binding = static_cast<ViewBinding*>(data);
    std::string text;
    // A message that is not a string is passed on as empty text.
    if (jsc_value_is_string(message)) {
        gchar* chars = jsc_value_to_string(message);
        text = chars;
        g_free(chars);
    }
    binding->bridge->answer(binding->label, text, reply_channel(message, reply));
    // TRUE marks the message as handled; the answer goes through the channel.
    return TRUE;
}

// A new document, or none, has no subscriptions.
void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto* binding = static_cast<ViewBinding*>(data);
    if (event == WEBKIT_LOAD_COMMITTED) binding->bridge->events().forget(binding->label);
}

void on_view_destroyed(GtkWidget*, gpointer data) {
    auto* binding = static_cast<ViewBinding*>(data);
    // Drops the label's subscriptions once its view is gone.
    binding->bridge->events().forget(binding->label);
}

// In the page's own world when `world` is null.
void add_script(WebKitUserContentManager* manager, const std::string& source,
                WebKitUserContentInjectedFrames frames, const char* world) {
    // Injected at document start so the bridge exists before any page script runs.
    constexpr auto start = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
    WebKitUserScript* script =
        world ? webkit_user_script_new_for_world(source.c_str(), frames, start, world, nullptr, nullptr)
              : webkit_user_script_new(source.c_str(), frames, start, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    // The manager keeps its own reference.
    webkit_user_script_unref(script);
}

}  // namespace

PageBridge::PageBridge(GtkApp& app, const AppContext& context, const CommandDispatcher& dispatcher)
    : app_(app),
      authority_(context.authority),
      dispatcher_(dispatcher),
      local_pages_(local_pages_of(context.config)),
      events_([this](const std::string& label, const nlohmann::json& deliveries) { deliver(label, deliveries); }) {
    add_app_builtins(builtins_, {context.info.name, context.info.version.to_string(), context.config.identifier});
    add_event_builtins(builtins_, events_);
    add_path_builtins(builtins_, context.config.identifier);
    add_window_builtins(builtins_);
    add_window_state_builtins(builtins_);
}

WebKitWebView* PageBridge::create_view(const std::string& label, WebKitWebContext* context) {
    WebKitUserContentManager* manager = webkit_user_content_manager_new();
    add_script(manager, kRelayScript, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES, kBridgeWorld);
    // Wrapped as (script)(origins), so the page script is called with the JSON array of allowed
    // origins.
    const std::string page_script = std::string("(") + kPageBridgeScript + ")(" +
                                    json_text(local_pages_.origins()) + ");";
    add_script(manager, page_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, nullptr);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, kBridgeHandler, kBridgeWorld);
    const std::string signal = std::string("script-message-with-reply-received::") + kBridgeHandler;
    connect_bound(manager, signal.c_str(), on_message, this, label);

    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                              "user-content-manager", manager, nullptr));
    // The view keeps the manager, so the creator's reference is dropped.
    g_object_unref(manager);
    guard_navigation(view, local_pages_);
    connect_bound(view, "load-changed", on_load_changed, this, label);
    connect_bound(view, "destroy", on_view_destroyed, this, label);
    return view;
}

void PageBridge::answer(const std::string& label, std::string_view message, ReplyChannel reply) {
    const CallServices services{authority_, builtins_, dispatcher_, local_pages_};
    answer_page_call(app_, app_.get_window(label), message, std::move(reply), services);
}

void PageBridge::deliver(const std::string& label, const nlohmann::json& deliveries) {
    auto window = app_.get_window(label);
    WebKitWebView* view = window ? web_view_of(*window) : nullptr;
    // Deliveries for a window that has closed or has no view are dropped.
    if (!view) return;
    GVariantDict arguments;
    g_variant_dict_init(&arguments, nullptr);
    g_variant_dict_insert(&arguments, "detail", "s", json_text(deliveries).c_str());
    // The deliveries travel as one string argument named detail into the bridge world. Nothing
    // awaits the result.
    webkit_web_view_call_async_javascript_function(view, kDeliverFunction, -1, g_variant_dict_end(&arguments),
                                                   kBridgeWorld, nullptr, nullptr, nullptr, nullptr);
}

Result<void> PageBridge::emit_to(std::string_view label, std::string_view event, std::string_view payload) {
    std::vector<std::string> labels;
    // Every current window label is passed so EventHub can match the target label against the open
    // windows.
    for (const auto& window : app_.windows()) labels.push_back(window->label());
    return events_.emit(labels, EventTarget::window(std::string(label)), event, nlohmann::json(payload));
}

}  // namespace host::gtk
