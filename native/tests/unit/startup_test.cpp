/*
 * Death tests of shell::run's start-up: a context_main builds the context on its own thread, and
 * the result is handed, with the registered states, to the launcher of a fake builder. Each test
 * runs run() in a child process and checks its exit code and standard-error text. The code is 101
 * with a message when the context build throws, the thread cannot start, the launcher fails or
 * storage is unusable. It is 0 only when checking_launch finds everything as expected. Globals
 * record what the context thread saw, so the launcher on the main thread can compare.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "context/app_context.h"
#include "fake_host.h"
#include "shell/run.h"
#include "shell/states.h"

namespace {

constexpr shell::Product kProduct{"PEXO Hostcraft", "HC", "Hostcraft", "com.quillmereapps.hostcraft"};
constexpr shell::Opts kOpts{};

// Its error would show in the exit message, so a test fails if start-up reaches the host before
// the failure under test.
host::HostError unexpected_launch(host::AppSetup, host::AppContext) {
    return host::host_error("the host must not be reached");
}

// Always uses the embedded asset table, so tests choose only the launcher and the function that
// builds the context.
shell::Startup startup_with(host::Launcher launch,
                            std::function<host::AppContext(context::AssetTable)> context_main) {
    return shell::Startup{
        .builder = [launch] { return fake::fake_builder(launch); },
        .assets = context::AssetTable::embedded,
        .context_main = std::move(context_main),
    };
}

class StartupDeathTest : public ::testing::Test {
protected:
    // The threadsafe style re-runs the test binary for each death test instead of forking the
    // current process, which matters because run() starts threads.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(StartupDeathTest, AFailingContextBuildExits101WithItsMessage) {
    auto failing = [](context::AssetTable) -> host::AppContext {
        // The exception's text appears after the thread's name in the expected message.
        throw std::runtime_error("invalid URL \"::\": no scheme");
    };
    EXPECT_EXIT(shell::run(kProduct, kOpts, startup_with(unexpected_launch, failing)),
                ::testing::ExitedWithCode(101),
                "thread 'gen-app-context' failed: invalid URL \"::\": no scheme\n"
                "the generated application context panicked during its creation");
}

TEST_F(StartupDeathTest, AThreadThatCannotStartExits101) {
    auto startup = startup_with(unexpected_launch, context::context_thread_main);
    // A stack of 2^50 bytes cannot be granted, so thread creation fails. The expected text says
    // 8MiB although far more was asked, and .+ matches the system's reason.
    startup.context_stack = std::size_t{1} << 50;  // no system grants this
    EXPECT_EXIT(shell::run(kProduct, kOpts, startup), ::testing::ExitedWithCode(101),
                "unable to create thread with 8MiB stack: .+");
}

TEST_F(StartupDeathTest, AHostThatCannotLaunchExits101) {
    // The launcher's error appears after a fixed prefix naming the application.
    auto refusing = [](host::AppSetup, host::AppContext) { return host::host_error("cannot open the display"); };
    EXPECT_EXIT(shell::run(kProduct, kOpts, startup_with(refusing, context::context_thread_main)),
                ::testing::ExitedWithCode(101),
                "Failed to launch the PEXO application: cannot open the display");
}

// The fake host's dialog is a line on standard error: the message comes out
// first, for whatever logs it, then the dialog, each with the same words.
TEST_F(StartupDeathTest, StorageThatCannotKeepTheWorkIsToldAtOnceThenInADialog) {
    const struct {
        host::StorageFolder::Kind kind;
        const char* said;
    } cases[] = {
        {host::StorageFolder::Kind::Data, "data folder"},
        {host::StorageFolder::Kind::LocalStorage, "local storage folder"},
    };
    for (const auto& c : cases) {
        auto unusable = [&c](host::AppSetup, host::AppContext) -> host::LaunchFailure {
            return host::UnusableStorage{{c.kind, "/home/u/.local/share/app"}, "Not a directory"};
        };
        // details is matched as a regular expression, so its full stops are escaped. The ^ and $
        // below make the two lines the whole of standard error.
        const std::string details = std::string("The ") + c.said +
                                    " \"/home/u/.local/share/app\" cannot be used: Not a directory\\. "
                                    "Nothing could be saved, so PEXO Hostcraft does not start\\.";
        EXPECT_EXIT(shell::run(kProduct, kOpts, startup_with(unusable, context::context_thread_main)),
                    ::testing::ExitedWithCode(101),
                    "^Failed to launch the PEXO application: " + details +
                        "\n"
                        "error dialog \"PEXO Hostcraft\": PEXO Hostcraft cannot keep your work / " +
                        details + "\n$")
            << c.said;
    }
}

// What the context thread saw, checked by the launcher on the main thread.
struct ThreadFacts {
    std::string name;
    std::size_t stack = 0;
    bool on_main_thread = true;
};
// Filled on the context thread and read by checking_launch.
ThreadFacts g_context_thread;
// Set in the test body, which the threadsafe death test re-runs in the child, so the child
// compares against its own main thread.
pthread_t g_main_thread;

host::AppContext observed_context_main(context::AssetTable table) {
    // Linux thread names hold at most 15 characters plus the terminator, and "gen-app-context" is
    // exactly 15.
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    pthread_attr_t attributes;
    // For a running thread, pthread_getattr_np reports the stack it actually has.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &g_context_thread.stack);
    pthread_attr_destroy(&attributes);
    g_context_thread.name = name;
    g_context_thread.on_main_thread = pthread_equal(pthread_self(), g_main_thread) != 0;
    return context::context_thread_main(std::move(table));
}

// Exits 0 only when everything the host receives is as start-up promises.
host::HostError checking_launch(host::AppSetup setup, host::AppContext context) {
    std::string problems;
    // Gathers every failed check instead of stopping at the first, so one failing run lists them
    // all.
    auto expect = [&](bool condition, const char* what) {
        if (!condition) problems += std::string(what) + "; ";
    };
    const auto* cfg = setup.states.get<shell::Cfg>();
    const auto* saved = setup.states.get<shell::Saved>();
    // Comparing addresses checks that Cfg refers to kProduct itself, not a copy of it.
    expect(cfg && &cfg->product == &kProduct, "Cfg holds the product");
    expect(saved && !saved->frame, "Saved is registered empty");
    expect(g_context_thread.name == "gen-app-context", "context thread name");
    // Checked as a lower bound, not for equality.
    expect(g_context_thread.stack >= shell::kContextThreadStack, "context thread stack");
    expect(!g_context_thread.on_main_thread, "context built off the main thread");
    expect(pthread_equal(pthread_self(), g_main_thread) != 0, "host runs on the main thread");
    expect(context.config.windows.size() == 1 && context.config.windows[0].label == "main", "main window");
    expect(context.assets && context.assets->get("/index.html").has_value(), "asset table handed over");
    // Returning an error makes run exit 101 with the problems in its message, which fails the
    // expected exit code of 0 and shows them.
    if (!problems.empty()) return host::host_error(problems);
    // Exiting with 0 here is the only way the test passes.
    std::exit(0);
}

TEST_F(StartupDeathTest, TheHostReceivesTheStatesAndTheContextBuiltOnItsThread) {
    g_main_thread = pthread_self();
    EXPECT_EXIT(shell::run(kProduct, kOpts, startup_with(checking_launch, observed_context_main)),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace
