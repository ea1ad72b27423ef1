/*
 * Starts a program with posix_spawn and returns without waiting for it. SpawnSetup prepares the
 * child's file actions and attributes for the single call and releases them when start_program
 * returns. A GLib child watch reaps the process once it exits, which happens only while a GLib
 * main loop runs the default context.
 */
#include "host/start_program.h"

#include <signal.h>
#include <spawn.h>

#include <cstring>

#include <glib.h>

extern char** environ;

namespace host {
namespace {

void reap(GPid pid, gint, gpointer) { g_spawn_close_pid(pid); }

// The child gets standard input, output and error and nothing else of ours,
// with default signal handling and nothing blocked.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        // Closes descriptor 3 and every higher one in the child, leaving standard input, output
        // and error.
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        posix_spawnattr_init(&attributes);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        // Without these flags the mask and the default set above would be ignored.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
};

}  // namespace

Result<pid_t> start_program(const std::string& path, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // By convention argv[0] is the program path itself. The pointers stay valid because the
    // strings outlive the posix_spawn call.
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno, hence strerror(error).
    if (int error = posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attributes, argv.data(), environ)) {
        return host_error(std::strerror(error));
    }
    g_child_watch_add(pid, reap, nullptr);
    return pid;
}

}  // namespace host
