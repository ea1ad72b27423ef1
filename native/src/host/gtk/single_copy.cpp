#include "host/gtk/single_copy.h"

#include <gio/gio.h>

#include <chrono>
#include <optional>

#include "host/gtk/time_limit.h"

namespace host::gtk {
namespace {

using Callback = std::function<void()>;

// D-Bus waits 25 s for a reply: a copy that is stopped or hangs is reported
// sooner. GApplication's registration takes no timeout, only a cancellable,
// and so every call that another copy answers is bounded by one.
constexpr std::chrono::milliseconds kAnswerWait = std::chrono::seconds(5);
// The bus daemon itself answers at once.
constexpr int kBusReplyMs = 1000;
// A round follows each owner that ended while it was asked; more than a few
// in a row means copies keep starting and ending, and this start gives up.
constexpr int kRounds = 4;

// Lives as long as the process: the name on the bus goes with it.
GApplication* g_kept_application = nullptr;

// --- the bus ---------------------------------------------------------------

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

// GLib's shared connection to the session bus, the one GApplication takes
// too, or nullptr when there is none to reach. It would end the process when
// the bus goes away: the copy that runs keeps its windows then, and only
// later starts no longer find it.
GDBusConnection* session_bus() {
    if (!has_session_bus()) return nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (bus) g_dbus_connection_set_exit_on_close(bus, FALSE);
    return bus;
}

// A call to the bus daemon itself; nullptr when it fails.
GVariant* ask_bus(GDBusConnection* bus, const char* method, const std::string& name, const char* reply_type) {
    return g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                       method, g_variant_new("(s)", name.c_str()), G_VARIANT_TYPE(reply_type),
                                       G_DBUS_CALL_FLAGS_NONE, kBusReplyMs, nullptr, nullptr);
}

// The unique name of the connection that owns `name`, if one does.
std::optional<std::string> owner_of(GDBusConnection* bus, const std::string& name) {
    GVariant* reply = ask_bus(bus, "GetNameOwner", name, "(s)");
    if (!reply) return std::nullopt;
    const gchar* owner = nullptr;
    g_variant_get(reply, "(&s)", &owner);
    std::string unique = owner;
    g_variant_unref(reply);
    return unique;
}

// The process that owns `name`, as the bus knows it.
std::optional<guint32> owner_process(GDBusConnection* bus, const std::string& name) {
    GVariant* reply = ask_bus(bus, "GetConnectionUnixProcessID", name, "(u)");
    if (!reply) return std::nullopt;
    guint32 process = 0;
    g_variant_get(reply, "(u)", &process);
    g_variant_unref(reply);
    return process;
}

// --- what is said of a copy that runs ----------------------------------------

// Only SIGKILL ends a copy that is stopped or whose loop hangs.
HostError no_answer_from(GDBusConnection* bus, const std::string& owner) {
    auto process = owner_process(bus, owner);
    if (!process) return host_error("a running copy of the application does not answer; end it and start again");
    const std::string id = std::to_string(*process);
    return host_error("a running copy of the application (process " + id +
                      ") does not answer; end it with \"kill -KILL " + id + "\" and start again");
}

HostError cannot_reach(const std::string& reason) {
    return host_error("a running copy of the application cannot be reached: " + reason);
}

// A call to the copy that owns `name` failed with `error` (which this frees):
// fine when the copy has ended meanwhile, so that this start may take its
// place; otherwise what to report.
Result<void> ended_meanwhile(GDBusConnection* bus, const std::string& name, GError* error) {
    const bool in_time = !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    const std::string reason = error->message;
    g_error_free(error);
    if (!in_time) return no_answer_from(bus, name);
    if (owner_of(bus, name)) return cannot_reach(reason);
    return {};
}

// Runs `call`, a blocking call that another copy answers, given a
// cancellable that is cancelled once kAnswerWait has passed.
template <class Call>
auto within_answer_wait(Call call) {
    GCancellable* cancellable = g_cancellable_new();
    auto result = [&] {
        TimeLimit limit(cancellable, kAnswerWait);
        return call(cancellable);
    }();
    g_object_unref(cancellable);
    return result;
}

// --- handing over to the copy that runs ----------------------------------------

enum class Handover {
    Done,       // the copy came forward
    OwnerGone,  // it ended before it answered
};

// Where an application answers the requests of org.freedesktop.Application:
// its identifier as a path, '-' as '_'.
std::string object_path(const std::string& identifier) {
    std::string path = "/" + identifier;
    for (char& c : path) {
        if (c == '.') c = '/';
        if (c == '-') c = '_';
    }
    return path;
}

// Asks the copy `owner` to come forward, as GApplication does when it is
// started again, and waits for its answer, so that a copy that ends on the
// way is known to have ended.
Result<Handover> ask_to_come_forward(GDBusConnection* bus, const std::string& owner, const std::string& identifier) {
    GError* error = nullptr;
    GVariant* reply = within_answer_wait([&](GCancellable* cancellable) {
        return g_dbus_connection_call_sync(bus, owner.c_str(), object_path(identifier).c_str(),
                                           "org.freedesktop.Application", "Activate",
                                           g_variant_new_parsed("(@a{sv} {},)"), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                                           cancellable, &error);
    });
    if (reply) {
        g_variant_unref(reply);
        return Handover::Done;
    }
    if (auto ended = ended_meanwhile(bus, owner, error); !ended) return ended.error();
    return Handover::OwnerGone;
}

// --- owning the name ---------------------------------------------------------------

enum class Claim {
    Owned,
    Lost,  // another start took the name first
};

void on_activate(GApplication*, gpointer data) { (*static_cast<Callback*>(data))(); }

// Takes the name for this copy, which then comes forward whenever the
// application is started again.
Result<Claim> own_name(GDBusConnection* bus, const std::string& identifier, const Callback& on_started_again) {
    // GApplication, not GtkApplication: the toolkit's start-up that the
    // latter adds costs tens of milliseconds and nothing here uses it.
    GApplication* application = g_application_new(identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS);
    g_signal_connect_data(application, "activate", G_CALLBACK(on_activate), new Callback(on_started_again),
                          [](gpointer data, GClosure*) { delete static_cast<Callback*>(data); }, GConnectFlags{});
    // GApplication asks the bus for the name and, when another start took it
    // first, asks that copy what it offers.
    GError* error = nullptr;
    const bool registered = within_answer_wait(
        [&](GCancellable* cancellable) { return g_application_register(application, cancellable, &error); });
    if (registered && !g_application_get_is_remote(application)) {
        g_kept_application = application;
        return Claim::Owned;
    }
    g_object_unref(application);
    if (registered) return Claim::Lost;
    if (auto ended = ended_meanwhile(bus, identifier, error); !ended) return ended.error();
    return Claim::Lost;
}

// --- the claim --------------------------------------------------------------------

Result<CopyClaim> claim_on(GDBusConnection* bus, const std::string& identifier, const std::function<bool()>& may_run,
                           const Callback& on_started_again) {
    for (int round = 0; round < kRounds; ++round) {
        if (auto owner = owner_of(bus, identifier)) {
            auto handover = ask_to_come_forward(bus, *owner, identifier);
            if (!handover) return handover.error();
            if (handover.value() == Handover::Done) return CopyClaim::HandedOver;
            continue;  // the copy ended: this start takes its place
        }
        // Before the name is taken: a start that may not run would own it,
        // and every later start would hand over to a copy without windows.
        if (!may_run()) return CopyClaim::MayNotRun;
        auto claim = own_name(bus, identifier, on_started_again);
        if (!claim) return claim.error();
        if (claim.value() == Claim::Owned) return CopyClaim::Runs;
        // Another start owns the name now: the next round hands over to it.
    }
    return cannot_reach("each copy that owned its name ended before it answered");
}

}  // namespace

Result<CopyClaim> claim_single_copy(const std::string& identifier, const std::function<bool()>& may_run,
                                    const std::function<void()>& on_started_again) {
    GDBusConnection* bus = session_bus();
    if (!bus) return may_run() ? CopyClaim::Runs : CopyClaim::MayNotRun;
    auto claim = claim_on(bus, identifier, may_run, on_started_again);
    g_object_unref(bus);
    return claim;
}

}  // namespace host::gtk
