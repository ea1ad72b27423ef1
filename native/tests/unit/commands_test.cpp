// The shell's command dispatcher and its link and panel commands, with the
// open tool replaced by a script that records what it was given.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <glib.h>

#include "context/app_context.h"
#include "fake_host.h"
#include "host/start_program.h"
#include "shell/commands.h"
#include "shell/run.h"
#include "shell/states.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The first field is the product name that the panel title test expects after the dash, and the
// death test hands this same value to run.
constexpr shell::Product kProduct{"PEXO Hostcraft", "HC", "Hostcraft", "com.quillmereapps.hostcraft"};

// The states run registers.
host::AppSetup shell_states() {
    // Cfg is built from kProduct and Saved is default-made; FakeApp takes this setup, so the
    // commands under test find both states the way run registers them.
    host::AppSetup setup;
    setup.states.manage<shell::Cfg>(shell::Cfg{kProduct});
    setup.states.manage<shell::Saved>();
    return setup;
}

// Runs the main loop until `done` holds; a guard source keeps it from
// sleeping forever.
template <class Condition>
bool spin_until(Condition done) {
    // Each blocking iteration wakes at least every 50 ms because of this timer, so done is checked
    // again even when nothing else happens; 600 turns bound the wait to roughly 30 seconds.
    const guint guard = g_timeout_add(50, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    for (int i = 0; i < 600 && !done(); ++i) g_main_context_iteration(nullptr, TRUE);
    g_source_remove(guard);
    // done is asked once more so a condition that became true on the last turn still counts as
    // success.
    return done();
}

class Commands : public ::testing::Test {
protected:
    // A fresh temporary folder per test, holding the script and every arguments file it writes.
    fs::path dir;
    fs::path tool;
    fake::FakeApp app{shell_states()};
    // Every reply any ReplyChannel made by dispatch sends, in arrival order, across all calls of
    // one test.
    std::vector<host::InvokeReply> replies;

    void SetUp() override {
        dir = testing_support::make_temp_dir("pexo-commands");
        tool = dir / "open";
        // The script writes its arguments NUL-separated to a file named with its own process id,
        // then renames it to .args, so starts() never reads a half-written file and two starts
        // never share a file.
        std::ofstream(tool) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.$$.tmp\" && mv \"$0.$$.tmp\" \"$0.$$.args\"\n";
        fs::permissions(tool, fs::perms::owner_all);
        // All following open_url dispatches start this script instead of the system tool.
        shell::use_open_tool_for_tests(tool.string());
    }
    void TearDown() override { fs::remove_all(dir); }

    // Each start of the tool: the arguments it got.
    std::vector<std::vector<std::string>> starts() const {
        std::vector<std::vector<std::string>> all;
        // Directory order is unspecified, so callers compare starts only after sorting.
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".args") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<std::string> arguments;
            // Splitting on NUL keeps a link that holds spaces, quotes or shell characters as one
            // argument.
            for (std::string argument; std::getline(in, argument, '\0');) arguments.push_back(argument);
            all.push_back(arguments);
        }
        return all;
    }

    // Dispatches one call; the reply it got, if the dispatcher knew the command.
    std::optional<host::InvokeReply> dispatch(const std::string& command, host::InvokeBody body) {
        const std::size_t before = replies.size();
        host::Invoke call{command, std::move(body), nullptr, app,
                          host::ReplyChannel([this](host::InvokeReply r) { replies.push_back(std::move(r)); })};
        // A known command must answer before dispatch_command returns and an unknown one must
        // leave the channel unanswered; the Invoke is dropped on return, which answers an
        // unanswered channel, so counting from before keeps the check to this call's own reply.
        const bool known = shell::dispatch_command(call);
        EXPECT_EQ(known, call.reply.answered()) << command;
        if (!known) return std::nullopt;
        EXPECT_EQ(replies.size(), before + 1);
        return replies.back();
    }
};

TEST_F(Commands, OpenUrlStartsTheToolWithTheLinkAsItsOneArgument) {
    for (const char* refused : {"HTTPS://example.com", "Http://example.com", "ftp://example.com", "file:///etc/passwd",
                                "", "mailto", "http:/", "javascript:alert(1)", " https://example.com"}) {
        const auto reply = dispatch("open_url", json{{"url", refused}});
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->ok) << refused;
        EXPECT_EQ(reply->value, "Only web links can be opened.") << refused;
    }
    const char* accepted[] = {"https://a b", "http://", "mailto:", "https://example.com/?q=\"x\";$(rm -rf /)"};
    for (const char* link : accepted) {
        // An extra key beside "url" does not make the call fail.
        const auto reply = dispatch("open_url", json{{"url", link}, {"ignored", 1}});
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->ok) << link << ": " << reply->value;
        // The reply is sent as soon as the tool is started, not when it ends, which is why the
        // arguments files are awaited below.
        EXPECT_TRUE(reply->value.is_null());
    }
    // One arguments file per accepted link; any refused link that started the tool would push the
    // count past this and the wait would time out.
    ASSERT_TRUE(spin_until([&] { return starts().size() == std::size(accepted); }));
    auto got = starts();
    // Both sides are sorted because the starts run in parallel and the directory lists them in no
    // set order.
    std::sort(got.begin(), got.end());
    std::vector<std::vector<std::string>> expected;
    for (const char* link : accepted) expected.push_back({link});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
}

TEST_F(Commands, ArgumentErrorsNameTheKeyTheCommandAndTheReason) {
    // The array body ["url"] has no member named "url", so it reads as missing, not as a wrong
    // type.
    const std::pair<host::InvokeBody, std::string> cases[] = {
        {json::object(), "is missing"},
        {json{"url"}, "is missing"},
        {json{{"url", 5}}, "has the wrong type: expected a string, found number"},
        {std::vector<std::uint8_t>{'h', 't'}, "raw bytes"},
    };
    for (const char* command : {"open_url", "open_panel", "close_panel"}) {
        const std::string key = command == std::string("open_url") ? "url" : "which";
        for (const auto& [body, reason] : cases) {
            host::InvokeBody renamed = body;
            // Only object bodies holding "url" are rewritten to the command's own key; the array
            // and the raw bytes body pass unchanged.
            if (auto* object = std::get_if<json>(&renamed); object && object->contains("url")) {
                *object = json{{key, (*object)["url"]}};
            }
            const auto reply = dispatch(command, renamed);
            ASSERT_TRUE(reply);
            EXPECT_FALSE(reply->ok);
            const std::string text = reply->value.get<std::string>();
            // find must return 0, so the message has to begin with the command and the quoted key,
            // not just contain them.
            EXPECT_EQ(text.find("command " + std::string(command) + ": argument \"" + key + "\""), 0u) << text;
            EXPECT_NE(text.find(reason), std::string::npos) << text;
        }
    }
    // Argument errors are answered before any tool is started or any window is looked up or built.
    EXPECT_TRUE(starts().empty());
    EXPECT_TRUE(app.script.calls.empty()) << "no window was looked up or built";
}

TEST_F(Commands, AFailedStartAnswersTheSystemsDescription) {
    // A path that does not exist fails with the ENOENT text, and the reply carries that text as
    // its value.
    shell::use_open_tool_for_tests((dir / "missing").string());
    EXPECT_EQ(dispatch("open_url", json{{"url", "https://example.com"}})->value, "No such file or directory");
    // The stream creates the file without execute permission, so starting it fails with the EACCES
    // text.
    std::ofstream(dir / "plain") << "not a program";
    shell::use_open_tool_for_tests((dir / "plain").string());
    EXPECT_EQ(dispatch("open_url", json{{"url", "https://example.com"}})->value, "Permission denied");
}

TEST(StartProgram, TheChildIsReapedByTheMainLoop) {
    // /bin/true exits at once, so the only thing left to wait for is the main loop collecting its
    // exit status.
    auto pid = host::start_program("/bin/true", {});
    ASSERT_TRUE(pid) << pid.error().message;
    // A zombie still answers kill(0); a reaped child is gone.
    EXPECT_TRUE(spin_until([&] { return kill(pid.value(), 0) == -1 && errno == ESRCH; }));
}

TEST_F(Commands, ClosePanelClosesThePanelOfThatNameIfThereIsOne) {
    app.add_window("main");
    app.add_window("panel-looks");
    // The label "panel-" is what an empty "which" maps to, checked further down.
    app.add_window("panel-");
    EXPECT_TRUE(dispatch("close_panel", json{{"which", "looks"}})->value.is_null());
    EXPECT_FALSE(app.find("panel-looks"));
    // A name with no matching window still answers ok with null.
    EXPECT_TRUE(dispatch("close_panel", json{{"which", "nothing"}})->value.is_null());
    EXPECT_TRUE(dispatch("close_panel", json{{"which", ""}})->value.is_null());
    EXPECT_FALSE(app.find("panel-"));
    // Only labels built as "panel-" plus the name are touched; main survives every call.
    EXPECT_TRUE(app.find("main"));

    app.add_window("panel-stuck");
    // The close of this window fails in the host, yet the command still answers ok with null.
    app.script.failing.insert("panel-stuck.close");
    const auto reply = dispatch("close_panel", json{{"which", "stuck"}});
    EXPECT_TRUE(reply->ok);
    EXPECT_TRUE(reply->value.is_null());
}

TEST_F(Commands, OpenPanelOpensThePanelWindowAndAnswersTheHostsError) {
    app.add_window("main");
    EXPECT_TRUE(dispatch("open_panel", json{{"which", "looks"}})->value.is_null());
    ASSERT_EQ(app.built.size(), 1u);
    // The label is "panel-" followed by the requested name.
    EXPECT_EQ(app.built[0].label, "panel-looks");
    EXPECT_EQ(app.built[0].title, "Look Library \u2014 PEXO Hostcraft");
    ASSERT_EQ(app.emitted.size(), 1u);
    // Opening also emits this event with the panel name as its payload, once per open.
    EXPECT_EQ(app.emitted[0].event, "pexo-panel-opened");
    EXPECT_EQ(app.emitted[0].payload, "looks");

    app.script.failing.insert("build_window");
    const auto refused = dispatch("open_panel", json{{"which", "develop"}});
    EXPECT_FALSE(refused->ok);
    // The host's error text is passed through as the reply value unchanged.
    EXPECT_EQ(refused->value, "injected failure: build_window panel-develop");
}

TEST_F(Commands, SpanDisplaysAnswersItsMessageOrItsError) {
    const auto alone = dispatch("span_displays", json::object());
    EXPECT_FALSE(alone->ok);
    // With no window labelled main the command answers an error, not null.
    EXPECT_EQ(alone->value, "No main window");

    auto& main = app.add_window("main");
    main.monitors = {{"screen", {0, 0}, {1920, 1080}, 1.0}};
    // An empty raw bytes body is accepted, so span_displays reads no argument from its body.
    const auto spread = dispatch("span_displays", std::vector<std::uint8_t>{});
    EXPECT_TRUE(spread->ok);
    // The message counts the monitors of main, here one.
    EXPECT_EQ(spread->value, "Window spread across 1 display(s). Choose the command again to return.");
}

TEST_F(Commands, OnlyExactNamesAreRecognised) {
    for (const char* name : {"Open_url", "OPEN_URL", "open_url ", "openUrl", "close-panel", "Open_panel",
                             "span-displays", "SPAN_DISPLAYS", "", "event:listen"}) {
        // The body holds valid arguments for every command, so a false result can only come from
        // the name; "event:listen" is left to other handlers.
        EXPECT_FALSE(dispatch(name, json{{"url", "https://example.com"}, {"which", "x"}})) << name;
    }
    EXPECT_TRUE(starts().empty());
}

TEST(CommandsDeathTest, RunInstallsTheDispatcher) {
    // The threadsafe style re-runs the test binary for the child, so the threads run starts are
    // made fresh in that child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto launch = [](host::AppSetup setup, host::AppContext) -> host::HostError {
        fake::FakeApp app;
        host::Invoke call{"close_panel", json{{"which", "x"}}, nullptr, app, host::ReplyChannel()};
        // The exit code is 0 only if the setup run built recognises close_panel; the call has a
        // channel with no sink.
        std::exit(setup.dispatcher(call) ? 0 : 1);
    };
    // launch exits itself, so run never returns here and the test checks only the child's exit
    // code.
    EXPECT_EXIT(shell::run(kProduct, shell::Opts{},
                           shell::Startup{.builder = [launch] { return fake::fake_builder(launch); },
                                          .assets = context::AssetTable::embedded,
                                          .context_main = context::context_thread_main}),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace
