#include "host/gtk/single_copy.h"

#include <gtk/gtk.h>

#include <utility>

namespace host::gtk {
namespace {

using Callback = std::function<void()>;

// Lives as long as the process: the name on the bus goes with it.
GApplication* g_kept_application = nullptr;

void on_activate(GApplication*, gpointer data) { (*static_cast<Callback*>(data))(); }

}  // namespace

Result<CopyClaim> claim_single_copy(const std::string& identifier, std::function<void()> on_started_again) {
    g_kept_application = G_APPLICATION(gtk_application_new(identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS));
    GApplication* application = g_kept_application;
    g_signal_connect_data(application, "activate", G_CALLBACK(on_activate), new Callback(std::move(on_started_again)),
                          [](gpointer data, GClosure*) { delete static_cast<Callback*>(data); }, GConnectFlags{});
    GError* error = nullptr;
    if (!g_application_register(application, nullptr, &error)) {
        std::string reason = error->message;
        g_error_free(error);
        return host_error("a running copy of the application cannot be reached: " + reason);
    }
    if (!g_application_get_is_remote(application)) return CopyClaim::Runs;
    g_application_activate(application);
    // The request must have left before this copy ends.
    if (GDBusConnection* bus = g_application_get_dbus_connection(application)) {
        g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    }
    return CopyClaim::HandedOver;
}

}  // namespace host::gtk
