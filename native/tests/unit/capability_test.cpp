// The host's permission manifests, the capability the build resolves from
// them, and what the authority lets through.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "context/app_context.h"
#include "fake_host.h"
#include "generated/app_config.h"
#include "host/permission_manifests.h"
#include "host/standard_builtins.h"
#include "page_call_support.h"
#include "shell/commands.h"

namespace {

using host::HostCommand;
using testing_support::answer;
using testing_support::bridge_message;

// The host commands a window of this application may call, by group.
const std::map<std::string, std::vector<std::string>> kGranted{
    {"app", {"bundle-type", "host-version", "identifier", "name", "register-listener", "remove-listener",
             "supports-multiple-windows", "version"}},
    {"event", {"emit", "emit-to", "listen", "unlisten"}},
    {"image", {"from-bytes", "from-path", "new", "rgba", "size"}},
    {"menu", {"append", "create-default", "get", "insert", "is-checked", "is-enabled", "items", "new", "popup",
              "prepend", "remove", "remove-at", "set-accelerator", "set-as-app-menu", "set-as-help-menu-for-nsapp",
              "set-as-window-menu", "set-as-windows-menu-for-nsapp", "set-checked", "set-enabled", "set-icon",
              "set-text", "text"}},
    {"path", {"basename", "dirname", "extname", "is-absolute", "join", "normalize", "resolve", "resolve-directory"}},
    {"resources", {"close"}},
    {"tray", {"get-by-id", "new", "remove-by-id", "set-icon", "set-icon-as-template", "set-icon-with-as-template",
              "set-menu", "set-show-menu-on-left-click", "set-temp-dir-path", "set-title", "set-tooltip",
              "set-visible"}},
    {"webview", {"get-all-webviews", "internal-toggle-devtools", "webview-position", "webview-size"}},
    {"window", {"activity-name", "available-monitors", "current-monitor", "cursor-position", "get-all-windows",
                "inner-position", "inner-size", "internal-toggle-maximize", "is-always-on-top", "is-closable",
                "is-decorated", "is-enabled", "is-focused", "is-fullscreen", "is-maximizable", "is-maximized",
                "is-minimizable", "is-minimized", "is-resizable", "is-visible", "monitor-from-point",
                "outer-position", "outer-size", "primary-monitor", "scale-factor", "scene-identifier", "theme",
                "title"}},
};

// Flattens kGranted into group and name pairs; as a set it drops order, so comparisons against it
// check membership only.
std::set<HostCommand> granted() {
    std::set<HostCommand> all;
    for (const auto& [group, names] : kGranted) {
        for (const auto& name : names) all.insert({group, name});
    }
    return all;
}

// core_default must list the nine group defaults in this order. Resolving "core:default" must give
// exactly the granted commands, each once, with path:basename first, matching path:default's place
// at the head of the list.
TEST(PermissionManifests, CoreDefaultNamesTheNineGroupDefaultsInOrder) {
    const auto& manifests = host::builtin_manifests();
    const std::vector<std::string_view> order(manifests.core_default.begin(), manifests.core_default.end());
    EXPECT_EQ(order, (std::vector<std::string_view>{"path:default", "event:default", "window:default",
                                                     "webview:default", "app:default", "image:default",
                                                     "resources:default", "menu:default", "tray:default"}));
    const std::vector<std::string> core{"core:default"};
    auto resolved = host::resolve_permissions(manifests, core);
    ASSERT_TRUE(resolved) << resolved.error().message;
    const auto& allowed = resolved.value().allowed;
    EXPECT_EQ(std::set<HostCommand>(allowed.begin(), allowed.end()), granted());
    // A vector the same size as the set of its own entries cannot contain a duplicate.
    EXPECT_EQ(allowed.size(), granted().size()) << "no command twice";
    EXPECT_EQ(allowed.front(), (HostCommand{"path", "basename"}));
    EXPECT_TRUE(resolved.value().denied.empty());
}

TEST(PermissionManifests, GroupsHoldMoreThanTheirDefaults) {
    const auto& manifests = host::builtin_manifests();
    // These commands exist in the manifests but are not in any default, so core:default does not
    // grant them.
    for (const char* name : {"window:close", "window:set-title", "window:create", "webview:create-webview"}) {
        EXPECT_TRUE(manifests.find_command(name)) << name;
        EXPECT_FALSE(granted().count(*manifests.find_command(name))) << name;
    }
    // A command with no group, an unknown name and a group written with a capital letter are all
    // not found.
    EXPECT_FALSE(manifests.find_command("open_url"));
    EXPECT_FALSE(manifests.find_command("window:fly"));
    EXPECT_FALSE(manifests.find_command("Event:listen"));
}

TEST(PermissionManifests, SinglePermissionsAndUnknownOnes) {
    const auto& manifests = host::builtin_manifests();
    // The repeated allow-close appears once in allowed, and deny-emit goes to denied.
    const std::vector<std::string> ids{"window:allow-close", "event:deny-emit", "window:allow-close"};
    auto resolved = host::resolve_permissions(manifests, ids);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved.value().allowed, (std::vector<HostCommand>{{"window", "close"}}));
    EXPECT_EQ(resolved.value().denied, (std::vector<HostCommand>{{"event", "emit"}}));
    // An unknown set, an unknown allow, an unknown group, a bare "default", and a command id
    // without an allow- or deny- prefix are each refused, and the error quotes the id.
    for (const char* bad : {"core:everything", "window:allow-fly", "nothing:default", "default", "window:close"}) {
        const std::vector<std::string> one{bad};
        auto refused = host::resolve_permissions(manifests, one);
        ASSERT_FALSE(refused) << bad;
        EXPECT_NE(refused.error().message.find(bad), std::string::npos);
    }
}

// The allowed and denied tables generated at build time must match the same grant with no denials,
// so the build and the manifests agree.
TEST(CapabilitySet, TheBuildResolvedTheCapabilityIntoTheGrantedCommands) {
    std::set<HostCommand> generated;
    for (const auto& [group, name] : generated::kCapabilityAllowed) {
        generated.insert({std::string(group), std::string(name)});
    }
    EXPECT_EQ(generated, granted());
    EXPECT_TRUE(generated::kCapabilityDenied.empty());
}

// Every allowed command must carry exactly one grant, for local pages in window "main" and windows
// matching "panel-*", with no webviews and no scope. The set as a whole has no denials or scopes,
// and app commands are outside its control.
TEST(CapabilitySet, StartUpWritesOneLocalGrantPerCommandForMainAndPanels) {
    const host::AppContext context = context::build_app_context(context::AssetTable::embedded());
    const host::CapabilitySet& set = context.authority.capabilities();
    std::set<HostCommand> allowed;
    for (const auto& [command, grants] : set.allowed) {
        allowed.insert(command);
        ASSERT_EQ(grants.size(), 1u) << command.to_string();
        const host::CommandGrant& grant = grants.front();
        EXPECT_EQ(grant.origin, host::PageOrigin::Local);
        ASSERT_EQ(grant.windows.size(), 2u);
        EXPECT_EQ(grant.windows[0].text(), "main");
        EXPECT_EQ(grant.windows[1].text(), "panel-*");
        EXPECT_TRUE(grant.webviews.empty());
        EXPECT_FALSE(grant.scope.has_value());
    }
    EXPECT_EQ(allowed, granted());
    EXPECT_TRUE(set.denied.empty());
    EXPECT_TRUE(set.command_scopes.empty());
    EXPECT_TRUE(set.group_scopes.empty());
    EXPECT_FALSE(set.app_commands_governed);
}

// The application's authority, a built-in that runs, and the shell's own
// dispatcher behind a recorder.
class Outcomes : public ::testing::Test {
protected:
    const host::AppContext context = context::build_app_context(context::AssetTable::embedded());
    host::EventHub events{[](const std::string&, const nlohmann::json&) {}};
    host::BuiltinCommands builtins;
    std::vector<std::string> dispatched;
    // Records "label command" for each call that reaches it, then hands the call to the shell's
    // dispatcher, so a test can count what got past the authority.
    host::CommandDispatcher dispatcher = [this](host::Invoke& call) {
        dispatched.push_back(call.window->label() + " " + call.command);
        return shell::dispatch_command(call);
    };
    host::LocalPages local{{testing_support::kAppOrigin}};
    host::CallServices services{context.authority, builtins, dispatcher, local};
    fake::FakeApp app;

    void SetUp() override { host::add_event_builtins(builtins, events); }

    // Sends a top-frame bridge message with id 7 from window label, either from the app origin or
    // from a foreign https origin.
    host::InvokeReply call(const std::string& label, bool local_page, const std::string& command,
                           const nlohmann::json& args) {
        const std::string origin = local_page ? testing_support::kAppOrigin : "https://elsewhere.example";
        return answer(app, label, bridge_message(origin, true, {{"id", 7}, {"cmd", command}, {"args", args}}),
                      services);
    }
};

TEST_F(Outcomes, FollowTheTableForEveryKindOfWindowPageAndCommand) {
    // Valid event:listen arguments; a successful listen answers with a number.
    const nlohmann::json listen{{"event", "pexo-menu"}, {"target", {{"kind", "Any"}}}, {"handler", 1}};
    // The grant matches "main" exactly and any label that starts with "panel-", including "panel-"
    // itself. A change of case, an added suffix, a missing dash, a trailing "s" and a leading
    // character all miss.
    const std::pair<const char*, bool> labels[] = {
        {"main", true},  {"panel-looks", true}, {"panel-", true},  {"Main", false},
        {"main1", false}, {"panel", false},     {"panels", false}, {"xpanel-a", false},
    };
    const char* app_commands[] = {"open_url", "open_panel", "close_panel", "span_displays"};
    for (const auto& [label, granted_window] : labels) {
        app.add_window(label);
        for (bool local_page : {true, false}) {
            SCOPED_TRACE(std::string(label) + (local_page ? " local" : " not local"));
            // Listening succeeds only for a local page in a granted window, and only then is the
            // reply an unsigned number.
            const auto listened = call(label, local_page, "event:listen", listen);
            EXPECT_EQ(listened.ok, local_page && granted_window) << listened.value;
            if (listened.ok) {
                EXPECT_TRUE(listened.value.is_number_unsigned());
            }

            // No grant covers window:close, so every combination of window and page is refused
            // with a reply that starts with the not-allowed text.
            const auto closed = call(label, local_page, "window:close", nlohmann::json::object());
            EXPECT_FALSE(closed.ok);
            EXPECT_EQ(closed.value.get<std::string>().find("command window:close not allowed"), 0u) << closed.value;

            // The shell's own commands reach the dispatcher from any window when the page is
            // local, because app commands are not governed by the capability; from a foreign page
            // they never reach it and get the not-own-page reply.
            for (const char* command : app_commands) {
                dispatched.clear();
                const auto reply = call(label, local_page, command, nlohmann::json::object());
                EXPECT_EQ(dispatched.size(), local_page ? 1u : 0u) << command;
                if (!local_page) {
                    EXPECT_EQ(reply.value, "command " + std::string(command) +
                                               " not allowed: the page is not one of the application's own");
                }
            }
        }
    }
    // After every attempt to close it, "main" must still exist.
    EXPECT_TRUE(app.find("main")) << "no host command closed a window";
}

// A local page in window "Main" misses the lowercase "main" grant; the refusal quotes the command
// and the window label as they were sent.
TEST_F(Outcomes, ARefusalNamesTheCommandAsThePageSentIt) {
    app.add_window("Main");
    const auto reply = call("Main", true, "event:listen", {{"event", "pexo-menu"}});
    EXPECT_EQ(reply.value, "command event:listen not allowed in window \"Main\"");
}

}  // namespace
