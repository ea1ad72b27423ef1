#include "host/gtk/single_copy.h"

#include <gio/gio.h>

#include <chrono>
#include <optional>
#include <utility>

#include "host/gtk/time_limit.h"

namespace host::gtk {
namespace {

using Callback = std::function<void()>;

// Lives as long as the process: the name on the bus goes with it.
GApplication* g_kept_application = nullptr;

void on_activate(GApplication*, gpointer data) { (*static_cast<Callback*>(data))(); }

// A bus named in the environment, or the user's bus where the system keeps
// it. Without either GLib would try to start one for the X display, which
// costs a process start at every start-up on a machine that has none.
bool has_session_bus() {
    if (g_getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    gchar* user_bus = g_build_filename(g_get_user_runtime_dir(), "bus", nullptr);
    const bool found = g_file_test(user_bus, G_FILE_TEST_EXISTS);
    g_free(user_bus);
    return found;
}

// D-Bus waits 25 s for a reply: a copy that is stopped or hangs is reported
// sooner.
constexpr std::chrono::seconds kAnswerWait{5};
// The bus daemon itself answers at once.
constexpr int kBusReplyMs = 1000;

// Claims the name, or learns that a copy owns it and asks it what it offers,
// within kAnswerWait.
bool register_in_time(GApplication* application, GError** error) {
    GCancellable* cancellable = g_cancellable_new();
    bool registered = false;
    {
        TimeLimit limit(cancellable, kAnswerWait);
        registered = g_application_register(application, cancellable, error);
    }
    g_object_unref(cancellable);
    return registered;
}

// The process that owns `name` on the session bus, as the bus knows it.
std::optional<guint32> owner_process(const std::string& name) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return std::nullopt;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetConnectionUnixProcessID",
        g_variant_new("(s)", name.c_str()), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kBusReplyMs, nullptr,
        nullptr);
    g_object_unref(bus);
    if (!reply) return std::nullopt;
    guint32 process = 0;
    g_variant_get(reply, "(u)", &process);
    g_variant_unref(reply);
    return process;
}

// Only SIGKILL ends a copy that is stopped or whose loop hangs.
HostError no_answer_from(const std::string& identifier) {
    auto process = owner_process(identifier);
    if (!process) return host_error("a running copy of the application does not answer; end it and start again");
    const std::string id = std::to_string(*process);
    return host_error("a running copy of the application (process " + id +
                      ") does not answer; end it with \"kill -KILL " + id + "\" and start again");
}

}  // namespace

Result<CopyClaim> claim_single_copy(const std::string& identifier, std::function<void()> on_started_again) {
    if (!has_session_bus()) return CopyClaim::Runs;
    // GApplication, not GtkApplication: the toolkit's start-up that the
    // latter adds costs tens of milliseconds and nothing here uses it.
    g_kept_application = g_application_new(identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS);
    GApplication* application = g_kept_application;
    g_signal_connect_data(application, "activate", G_CALLBACK(on_activate), new Callback(std::move(on_started_again)),
                          [](gpointer data, GClosure*) { delete static_cast<Callback*>(data); }, GConnectFlags{});
    GError* error = nullptr;
    if (!register_in_time(application, &error)) {
        const bool answered = !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        std::string reason = error->message;
        g_error_free(error);
        if (!answered) return no_answer_from(identifier);
        return host_error("a running copy of the application cannot be reached: " + reason);
    }
    if (!g_application_get_is_remote(application)) {
        // GLib's shared connection would end the process when the bus goes
        // away; the copy that runs keeps its windows, only later starts no
        // longer find it.
        if (GDBusConnection* bus = g_application_get_dbus_connection(application)) {
            g_dbus_connection_set_exit_on_close(bus, FALSE);
        }
        return CopyClaim::Runs;
    }
    g_application_activate(application);
    // The request must have left before this copy ends.
    if (GDBusConnection* bus = g_application_get_dbus_connection(application)) {
        g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    }
    return CopyClaim::HandedOver;
}

}  // namespace host::gtk
