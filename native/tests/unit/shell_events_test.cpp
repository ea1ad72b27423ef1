// The shell's menu-event and window-event handlers against the fake host.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_host.h"
#include "shell/events.h"
#include "shell/states.h"

namespace {

using Kind = host::WindowEvent::Kind;

constexpr shell::Product kProduct{"PEXO Hostcraft", "HC", "Hostcraft", "com.quillmereapps.hostcraft"};

// An application with the shell's handlers, as run registers them.
host::AppSetup shell_setup() {
    // The fake then routes chosen menu items and window destruction through these shell handlers,
    // as the application does.
    host::AppSetup setup;
    setup.states.manage<shell::Saved>();
    setup.menu_event_handlers.push_back(
        [](host::App& app, const host::MenuEvent& event) { shell::handle_menu_event(app, event, kProduct); });
    setup.window_event_handlers.push_back(shell::handle_window_event);
    return setup;
}

// Flattens each delivered event to label, event and payload so a whole sequence compares at once.
std::vector<std::string> delivered(const fake::FakeApp& app) {
    std::vector<std::string> out;
    for (const auto& e : app.emitted) out.push_back(e.label + " " + e.event + " " + e.payload);
    return out;
}

// Any id the shell does not handle, including case variants and a trailing space, reaches main
// unchanged as a pexo-menu payload, and panels get nothing.
TEST(MenuEvents, OtherIdsGoToThePageUnchanged) {
    for (const char* id : {"about", "help", "Span", "detach", "Site", "span ", ""}) {
        fake::FakeApp app(shell_setup());
        app.add_window("main");
        app.add_window("panel-looks");
        app.choose_menu_item(id);
        EXPECT_EQ(delivered(app), std::vector<std::string>{std::string("main pexo-menu ") + id}) << id;
    }
}

// The forward is still attempted and logged even though no main window exists to receive it.
TEST(MenuEvents, AForwardedIdWithoutMainDeliversNothing) {
    fake::FakeApp app(shell_setup());
    app.add_window("panel-looks");
    app.choose_menu_item("about");
    EXPECT_TRUE(app.emitted.empty());
    EXPECT_EQ(app.script.calls, std::vector<std::string>{"emit_to main pexo-menu"});
}

// The span command toggles: the first choice spreads the window over the available displays and
// the second restores the earlier size, each answered by a pexo-notice to main; having no displays
// and a failed display read are reported as notices too.
TEST(MenuEvents, SpanSendsWhatSpreadingAnswered) {
    fake::FakeApp app(shell_setup());
    app.add_window("main").monitors = {{"one", {0, 0}, {1920, 1080}, 1.0}};
    app.choose_menu_item("span");
    app.choose_menu_item("span");
    EXPECT_EQ(delivered(app),
              (std::vector<std::string>{
                  "main pexo-notice Window spread across 1 display(s). Choose the command again to return.",
                  "main pexo-notice Window returned to its previous size."}));

    fake::FakeApp no_displays(shell_setup());
    no_displays.add_window("main");
    no_displays.choose_menu_item("span");
    EXPECT_EQ(delivered(no_displays), std::vector<std::string>{"main pexo-notice No displays found."});

    fake::FakeApp failing(shell_setup());
    failing.add_window("main");
    failing.script.failing.insert("main.available_monitors");
    failing.choose_menu_item("span");
    EXPECT_EQ(delivered(failing),
              std::vector<std::string>{"main pexo-notice injected failure: main.available_monitors"});
}

// The notice is still the last logged call, so span reaches its reply step even without main.
TEST(MenuEvents, SpanWithoutMainStillNotifiesMainWhichDeliversNothing) {
    fake::FakeApp app(shell_setup());
    app.add_window("panel-looks");
    app.choose_menu_item("span");
    EXPECT_TRUE(app.emitted.empty());
    EXPECT_EQ(app.script.calls.back(), "emit_to main pexo-notice");
}

// Only the first detach- prefix is removed, so the remainder, even empty or itself prefixed,
// becomes the panel name.
TEST(MenuEvents, DetachOpensThePanelNamedAfterThePrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"detach-looks", "panel-looks"},
        {"detach-develop", "panel-develop"},
        {"detach-", "panel-"},
        {"detach-detach-x", "panel-detach-x"},
    };
    for (const auto& [id, label] : cases) {
        fake::FakeApp app(shell_setup());
        app.add_window("main");
        app.choose_menu_item(id);
        EXPECT_NE(app.find(label), nullptr) << id;
        ASSERT_EQ(app.emitted.size(), 1u) << id;
        EXPECT_EQ(app.emitted[0].event, "pexo-panel-opened") << id;
    }
}

// A build failure leaves no window and sends no announcement or notice.
TEST(MenuEvents, APanelThatCannotBeBuiltIsDroppedSilently) {
    fake::FakeApp app(shell_setup());
    app.add_window("main");
    app.script.failing.insert("build_window");
    app.choose_menu_item("detach-looks");
    EXPECT_EQ(app.find("panel-looks"), nullptr);
    EXPECT_TRUE(app.emitted.empty());
}

// Destroying a window whose label starts with the exact prefix panel- is reported to main with
// that prefix removed once; other labels, including a bare panel or a capitalised one, report
// nothing, and main stays open.
TEST(WindowEvents, ADestroyedWindowIsReportedByItsLabel) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"panel-looks", {"main pexo-panel-closed looks"}},
        {"panel-", {"main pexo-panel-closed "}},
        {"panel-panel-x", {"main pexo-panel-closed panel-x"}},
        {"panel", {}},
        {"Panel-looks", {}},
        {"other", {}},
    };
    for (const auto& [label, expected] : cases) {
        fake::FakeApp app(shell_setup());
        app.add_window("main");
        app.add_window(label);
        app.destroy_window(label);
        EXPECT_EQ(delivered(app), expected) << label;
        EXPECT_NE(app.find("main"), nullptr) << label;
    }
}

// No kind but destruction makes any host call, whether the event comes from a panel or from main.
TEST(WindowEvents, OnlyDestroyedCounts) {
    for (Kind kind : {Kind::Resized, Kind::Moved, Kind::CloseRequested, Kind::Focused, Kind::ScaleFactorChanged,
                      Kind::DragDrop, Kind::ThemeChanged}) {
        fake::FakeApp app(shell_setup());
        app.add_window("main");
        app.add_window("panel-looks");
        app.add_window("panel-develop");
        shell::handle_window_event(*app.find("panel-looks"), {.kind = kind});
        shell::handle_window_event(*app.find("main"), {.kind = kind});
        EXPECT_TRUE(app.script.calls.empty()) << static_cast<int>(kind);
        EXPECT_NE(app.find("panel-develop"), nullptr);
    }
}

// Destroying main closes each window labelled with the panel- prefix and leaves the rest,
// including one labelled just panel.
TEST(WindowEvents, ClosingMainClosesEveryPanelAndNothingElse) {
    fake::FakeApp app(shell_setup());
    for (const char* label : {"main", "panel-looks", "panel-develop", "panel", "other"}) app.add_window(label);
    app.destroy_window("main");
    EXPECT_EQ(app.find("panel-looks"), nullptr);
    EXPECT_EQ(app.find("panel-develop"), nullptr);
    EXPECT_NE(app.find("panel"), nullptr);
    EXPECT_NE(app.find("other"), nullptr);
    // Each panel's own destruction still reports to "main", which is gone.
    EXPECT_TRUE(app.emitted.empty());
    // Two panels closed, so two logged report attempts.
    EXPECT_EQ(std::count(app.script.calls.begin(), app.script.calls.end(), "emit_to main pexo-panel-closed"), 2);
}

// A close that fails leaves that panel open, but the panels after it are still closed.
TEST(WindowEvents, APanelThatCannotBeAskedToCloseDoesNotStopTheOthers) {
    fake::FakeApp app(shell_setup());
    for (const char* label : {"main", "panel-a", "panel-b", "panel-c"}) app.add_window(label);
    app.script.failing.insert("panel-b.close");
    app.destroy_window("main");
    EXPECT_EQ(app.find("panel-a"), nullptr);
    EXPECT_NE(app.find("panel-b"), nullptr);
    EXPECT_EQ(app.find("panel-c"), nullptr);
}

}  // namespace
