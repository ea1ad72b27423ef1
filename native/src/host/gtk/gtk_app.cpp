#include "host/gtk/gtk_app.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <cstdlib>

#include "host/gtk/data_store.h"
#include "host/gtk/downloads.h"
#include "host/gtk/gtk_window.h"
#include "host/gtk/single_copy.h"
#include "host/gtk/url_scheme.h"
#include "host/gtk/window_icon.h"
#include "host/invoke.h"
#include "host/names.h"
#include "host/storage_check.h"
#include "host/xdg_folders.h"

namespace host::gtk {
namespace {

gboolean on_quit_signal(gpointer data) {
    static_cast<GtkApp*>(data)->quit();
    return G_SOURCE_CONTINUE;
}

// A modal dialog that others run (the web view's print dialog) holds the
// grab, and GTK drops a close request for any other window while it does:
// answering it Cancel ends its loop, so the windows can close after it.
void cancel_dialogs() {
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item; item = item->next) {
        if (GTK_IS_DIALOG(item->data)) gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
    }
    g_list_free(toplevels);
}

}  // namespace

GtkApp::GtkApp(AppSetup setup, AppContext context)
    : setup_(std::move(setup)),
      context_(std::move(context)),
      persistent_data_(persistent_data_manager(context_.config.identifier)) {}

WebKitWebContext* GtkApp::web_context(bool incognito) {
    WebKitWebContext*& slot = incognito ? ephemeral_context_ : persistent_context_;
    if (!slot) {
        slot = incognito ? ephemeral_web_context() : webkit_web_context_new_with_website_data_manager(persistent_data_);
        register_app_scheme(slot, *context_.assets, bridge_.local_pages());
        save_downloads_to_download_folder(slot);
    }
    return slot;
}

std::string GtkApp::page_url(std::string_view path) const {
    if (!context_.config.load_from_dev_server) return app_page_url(path);
    Url url = context_.config.dev_server_url;
    std::string base = url.path.ends_with('/') ? url.path : url.path + "/";
    url.path = base + std::string(path.starts_with('/') ? path.substr(1) : path);
    return url.to_string();
}

std::shared_ptr<Window> GtkApp::get_window(std::string_view label) {
    auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : window_handle(found->second);
}

std::vector<std::shared_ptr<Window>> GtkApp::windows() {
    std::vector<std::shared_ptr<Window>> all;
    for (const auto& [label, record] : windows_) all.push_back(window_handle(record));
    return all;
}

Result<std::shared_ptr<Window>> GtkApp::build_window(const WindowDef& def) {
    return open_window(def, nullptr);
}

Result<std::shared_ptr<Window>> GtkApp::open_window(const WindowDef& def, const MenuBar* menu) {
    if (!is_valid_window_label(def.label)) {
        return host_error("invalid window label \"" + def.label +
                          "\": use letters, digits, '-', '/', ':' and '_'");
    }
    if (windows_.count(def.label)) {
        return host_error("a window labelled \"" + def.label + "\" already exists");
    }
    auto record = create_window(*this, def, menu);
    if (!record) return record.error();
    windows_.emplace(def.label, record.value());
    return window_handle(record.value());
}

Result<void> GtkApp::emit_to(std::string_view label, std::string_view event, std::string_view payload) {
    return bridge_.emit_to(label, event, payload);
}

void GtkApp::window_event(Window& window, const WindowEvent& event) {
    for (const auto& handler : setup_.window_event_handlers) handler(window, event);
}

void GtkApp::window_destroyed(const std::string& label) {
    auto found = windows_.find(label);
    if (found == windows_.end()) return;
    std::shared_ptr<WindowRecord> record = found->second;
    windows_.erase(found);
    record->window = nullptr;
    record->view = nullptr;
    record->menu_bar = nullptr;
    auto handle = window_handle(record);
    window_event(*handle, {.kind = WindowEvent::Kind::Destroyed});
    if (windows_.empty()) gtk_main_quit();
}

void GtkApp::menu_event(const std::string& id) {
    const MenuEvent event{id};
    for (const auto& handler : setup_.menu_event_handlers) handler(*this, event);
}

void GtkApp::quit() {
    cancel_dialogs();
    for (const auto& window : windows()) (void)window->close();
}

void GtkApp::hide() {
    for (const auto& [label, record] : windows_) gtk_window_iconify(record->window);
}

void GtkApp::bring_forward() {
    const auto& configured = context_.config.windows;
    if (configured.empty()) return;
    auto found = windows_.find(configured.front().label);
    if (found != windows_.end()) bring_to_front(found->second->window);
}

LaunchFailure GtkApp::run() {
    // A folder of local storage that cannot be written would lose every
    // change while seeming to keep it: a copy that is to run proves its
    // folders first, and does not run on them when it cannot. A second start
    // leaves the running copy's folders alone.
    std::optional<UnusableStorage> unusable;
    auto claim = claim_single_copy(
        context_.config.identifier,
        [&] {
            unusable = first_unusable_folder(local_storage_folders(persistent_data_));
            return !unusable;
        },
        [this] { bring_forward(); });
    if (!claim) return claim.error();
    if (claim.value() == CopyClaim::HandedOver) std::exit(EXIT_SUCCESS);
    if (claim.value() == CopyClaim::MayNotRun) return *unusable;
    // Before any window can show, so that every signal from here on quits as
    // Quit does: one that comes before the loop runs is handled once it does,
    // with the windows there to close.
    g_unix_signal_add(SIGTERM, on_quit_signal, this);
    g_unix_signal_add(SIGINT, on_quit_signal, this);
    context_.assets->setup();
    if (setup_.menu) {
        auto menu = setup_.menu(*this);
        if (!menu) return menu.error();
        menu_bar_ = std::move(menu).value();
    }
    for (const WindowDef& def : context_.config.windows) {
        auto window = open_window(def, menu_bar_ ? &*menu_bar_ : nullptr);
        if (!window) return window.error();
    }
    if (windows_.empty()) std::exit(EXIT_SUCCESS);
    // Once the windows are on screen: its renderings, handed to the window
    // system, cost more than anything else before a window can show.
    set_default_window_icon(context_.default_window_icon);
    gtk_main();
    std::exit(EXIT_SUCCESS);
}

}  // namespace host::gtk

namespace host {

Builder default_builder() {
    AppSetup defaults;
    defaults.dispatcher = [](Invoke&) { return false; };
    return Builder(std::move(defaults), [](AppSetup setup, AppContext context) -> LaunchFailure {
        ignore_relative_xdg_folders();
        if (!gtk_init_check(nullptr, nullptr)) return host_error("cannot open the display");
        // Lives until the process ends, and a failed start ends it too:
        // windows and web views refer to it. Held here, not only on the
        // stack, so that it is no leak once this has returned.
        static gtk::GtkApp* const app = new gtk::GtkApp(std::move(setup), std::move(context));
        return app->run();
    });
}

}  // namespace host
