// The built-in host commands answered without a platform: app facts, path
// helpers and window queries through the Window interface.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "fake_host.h"
#include "host/standard_builtins.h"

namespace {

using nlohmann::json;

// Registers the app, path and window builtins, and opens a configured "main" window plus a bare
// "panel-looks" window in the fake app.
class Builtins : public ::testing::Test {
protected:
    host::BuiltinCommands builtins;
    fake::FakeApp app;

    void SetUp() override {
        host::add_app_builtins(builtins, {"PEXO Hostcraft", "1.0.0", "com.quillmereapps.hostcraft"});
        host::add_path_builtins(builtins, "com.quillmereapps.hostcraft");
        host::add_window_builtins(builtins);
        auto& main = app.add_window("main");
        main.title_text = "PEXO Hostcraft";
        main.inner = {1450, 900};
        main.position = {10, 20};
        // The left monitor covers x 0 to 1919 and the right one starts at x 1920 and is 2560 wide,
        // so a point at x 2000 lies on the right monitor.
        main.monitors = {{"left", {0, 0}, {1920, 1080}, 1.0}, {"right", {1920, 0}, {2560, 1440}, 2.0}};
        // Given no title text; the title query for this window still answers with its label.
        app.add_window("panel-looks");
    }

    // Splits the name at the first colon, for example "path:join" into "path" and "join"; a name
    // with no colon gives the whole name for both parts. It always runs as window "main", with the
    // full name and the args.
    host::Result<json> call(const std::string& name, const json& args = json::object()) {
        const auto colon = name.find(':');
        return builtins.run({name.substr(0, colon), name.substr(colon + 1)},
                            host::BuiltinCall{app, app.get_window("main"), name, args});
    }
    // Expects success; on failure it records the error and returns null JSON so the test can go
    // on.
    json value(const std::string& name, const json& args = json::object()) {
        auto result = call(name, args);
        EXPECT_TRUE(result) << name << ": " << result.error().message;
        return result ? result.value() : json();
    }
};

TEST(BuiltinCommands, OnlyCommandsOfTheManifestsCanBeAdded) {
    host::BuiltinCommands builtins;
    // A misspelled command and an empty command name are both refused with logic_error; the
    // manifest's own spelling is accepted.
    EXPECT_THROW(builtins.add("window", "is-focussed", {}), std::logic_error);
    EXPECT_THROW(builtins.add("open_url", "", {}), std::logic_error);
    EXPECT_NO_THROW(builtins.add("window", "is-focused", {}));
}

TEST_F(Builtins, AppFacts) {
    EXPECT_EQ(value("app:name"), "PEXO Hostcraft");
    EXPECT_EQ(value("app:version"), "1.0.0");
    EXPECT_EQ(value("app:identifier"), "com.quillmereapps.hostcraft");
    EXPECT_TRUE(value("app:host-version").is_string());
    EXPECT_EQ(value("app:supports-multiple-windows"), true);
    // bundle-type is a known command with no handler here, so it fails as not implemented rather
    // than not found.
    EXPECT_EQ(call("app:bundle-type").error().message, "command app:bundle-type is not implemented by this host");
}

TEST_F(Builtins, PathHelpers) {
    // Each row gives a command, its arguments and the expected result. Normalizing
    // "/a//b/./c/../d/" drops the empty and "." parts, lets ".." remove "c", and drops the
    // trailing slash, giving "/a/b/d". join treats "/d" as just another part, giving "a/c/d",
    // while resolve starts over at each absolute path, so "/z" discards "/x" and "y".
    const std::tuple<const char*, json, json> cases[] = {
        {"path:normalize", {{"path", "/a//b/./c/../d/"}}, "/a/b/d"},
        {"path:normalize", {{"path", ""}}, "."},
        {"path:normalize", {{"path", "a/.."}}, "."},
        {"path:dirname", {{"path", "/a/b/c.txt"}}, "/a/b"},
        {"path:dirname", {{"path", "/a/b/"}}, "/a"},
        {"path:dirname", {{"path", "c.txt"}}, "."},
        {"path:dirname", {{"path", "/"}}, "/"},
        {"path:basename", {{"path", "/a/b/c.txt"}}, "c.txt"},
        {"path:basename", {{"path", "/a/b/"}}, "b"},
        {"path:basename", {{"path", "/a/c.txt"}, {"ext", ".txt"}}, "c"},
        {"path:basename", {{"path", "/a/.txt"}, {"ext", ".txt"}}, ".txt"},
        {"path:extname", {{"path", "archive.tar.gz"}}, "gz"},
        {"path:extname", {{"path", "/home/.profile"}}, ""},
        {"path:extname", {{"path", "README"}}, ""},
        {"path:is-absolute", {{"path", "/etc"}}, true},
        {"path:is-absolute", {{"path", "etc"}}, false},
        {"path:join", {{"paths", {"a", "b/../c", "/d"}}}, "a/c/d"},
        {"path:join", {{"paths", {"/a", "b"}}}, "/a/b"},
        {"path:resolve", {{"paths", {"/x", "y", "/z", "w"}}}, "/z/w"},
    };
    for (const auto& [name, args, expected] : cases) EXPECT_EQ(value(name, args), expected) << name << " " << args;
    // A single relative path is resolved against the current working directory.
    EXPECT_EQ(value("path:resolve", {{"paths", {"y"}}}), (std::filesystem::current_path() / "y").string());
    EXPECT_NE(call("path:join", {{"paths", {"a", 1}}}).error().message.find("must be a list of strings"),
              std::string::npos);
    EXPECT_NE(call("path:dirname").error().message.find("argument \"path\" is missing"), std::string::npos);
}

TEST_F(Builtins, ResolveDirectoryKeepsTheGivenPathInsideTheFolder) {
    const json home = value("path:resolve-directory", {{"directory", "home"}});
    ASSERT_TRUE(home.is_string());
    // The given path is put under the folder even when it is absolute: "/etc/x" becomes the home
    // folder followed by "/etc/x".
    EXPECT_EQ(value("path:resolve-directory", {{"directory", "home"}, {"path", "/etc/x"}}),
              home.get<std::string>() + "/etc/x");
    const json data = value("path:resolve-directory", {{"directory", "app-data"}});
    // The app-data folder ends in the identifier that was passed to add_path_builtins.
    EXPECT_TRUE(data.get<std::string>().ends_with("/com.quillmereapps.hostcraft"));
    EXPECT_FALSE(call("path:resolve-directory", {{"directory", "moon"}}));
}

TEST_F(Builtins, WindowQueriesOfTheCallingWindowOrALabelledOne) {
    EXPECT_EQ(value("window:title"), "PEXO Hostcraft");
    EXPECT_EQ(value("window:inner-size"), (json{{"width", 1450}, {"height", 900}}));
    EXPECT_EQ(value("window:outer-position"), (json{{"x", 10}, {"y", 20}}));
    // A "label" argument queries another window; an unknown label fails and quotes that label.
    EXPECT_EQ(value("window:title", {{"label", "panel-looks"}}), "panel-looks");
    EXPECT_EQ(call("window:title", {{"label", "panel-gone"}}).error().message, "no window labelled \"panel-gone\"");
    EXPECT_EQ(value("window:get-all-windows"), (json{"main", "panel-looks"}));
    EXPECT_EQ(value("webview:get-all-webviews"), (json{"main", "panel-looks"}));
    EXPECT_EQ(value("webview:webview-position"), (json{{"x", 0}, {"y", 0}}));
    EXPECT_EQ(value("window:available-monitors").size(), 2u);
    // (2000, 10) falls on "right", which spans x 1920 to 4479; (-5, 10) lies on no monitor and
    // gives JSON null.
    EXPECT_EQ(value("window:monitor-from-point", {{"x", 2000}, {"y", 10}})["name"], "right");
    EXPECT_EQ(value("window:monitor-from-point", {{"x", -5}, {"y", 10}}), json());

    // Scripting "main.title" to fail makes the fake window's title() return an error, which the
    // command passes on as a failed result.
    app.script.failing.insert("main.title");
    EXPECT_FALSE(call("window:title"));
}

}  // namespace
