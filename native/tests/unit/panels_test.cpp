/*
 * Drives shell::open_panel_window against the fake host and checks the window definition it
 * builds, the event it sends to the main window, and how it behaves when a panel already exists or
 * a host call fails. Each placement case builds a fresh fake app, may add a main window with given
 * geometry and display, marks fake operations as failing, then compares the one built definition
 * field by field. The fake logs every host call by name in script.calls but records only delivered
 * events in emitted, so an event sent to an absent window shows in the first and not the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "fake_host.h"
#include "shell/panels.h"

namespace {

constexpr shell::Product kProduct{"PEXO Hostcraft", "HC", "Hostcraft", "com.quillmereapps.hostcraft"};
// Panel titles join the panel's display name and the product name with a spaced em dash.
const std::string kDash = " \u2014 ";

// Position and size are physical pixels; the scale case shows they are divided by the scale factor
// before placement.
host::Monitor display(int x, int y, unsigned width, unsigned height, double scale = 1.0) {
    return {.name = "display", .position = {x, y}, .size = {width, height}, .scale_factor = scale};
}

struct MainWindow {
    double scale = 1.0;
    host::PhysicalPosition position;
    host::PhysicalSize outer;
    std::optional<host::Monitor> monitor;
};

// Inner size is set equal to outer so the placement cannot depend on which of the two it reads.
fake::FakeWindow& add_main(fake::FakeApp& app, const MainWindow& m) {
    fake::FakeWindow& main = app.add_window("main");
    main.scale = m.scale;
    main.position = m.position;
    main.outer = m.outer;
    main.inner = m.outer;
    main.monitor = m.monitor;
    return main;
}

// True when the fake logged this exact call text, whether the call failed or delivered anything.
bool logged(const fake::FakeApp& app, const std::string& call) {
    return std::find(app.script.calls.begin(), app.script.calls.end(), call) != app.script.calls.end();
}

// Main spans x 100 to 1550 and y 80 to 980 on a 1920 by 1080 display, so a 340-wide panel to its
// right starts at 1550 + 10 = 1560, level with main's top, and fits; its height is 860.
const MainWindow kWorkedExample{1.0, {100, 80}, {1450, 900}, display(0, 0, 1920, 1080)};

struct PlacementCase {
    const char* name;
    std::string which;
    std::optional<MainWindow> main;
    std::vector<std::string> failing;
    std::string label;
    std::string title;
    double x, y, width, height;
};

// With no main window, or a failed read of its size or scale, the panel starts at (60, 60); after
// a failed size read the display still pushes x up to its left edge at 1920, while a failed or
// absent display read leaves the height at 860 and x unclamped at 470 + 1450 + 10 = 1930.
TEST(OpenPanelWindow, BuildsThePanelBesideTheMainWindowAndAnnouncesIt) {
    // Traced from the cases: looks sits left at 800 - 10 - 320 = 470; at the right edge 1930 is
    // pulled back to 1920 - 340 = 1580; the height is 800 - 80 = 720 on an 800-high display and
    // 420 below 500; the top stays 25 below the display top unless the bottom bound, 440 - 420 -
    // 10 = 10, is lower; on a 300-wide display the right bound 300 - 340 = -40 wins over the left
    // edge. Name matching is case-sensitive, so Looks gets the general width and side.
    const PlacementCase cases[] = {
        {"the worked example", "notes", kWorkedExample, {},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", 1560, 80, 340, 860},
        {"looks goes to the left", "looks", MainWindow{1.0, {800, 80}, {1000, 900}, display(0, 0, 1920, 1080)}, {},
         "panel-looks", "Look Library" + kDash + "PEXO Hostcraft", 470, 80, 320, 860},
        {"develop goes to the right", "develop", kWorkedExample, {},
         "panel-develop", "Develop Controls" + kDash + "PEXO Hostcraft", 1560, 80, 340, 860},
        {"Looks takes the general row", "Looks", MainWindow{1.0, {100, 80}, {1000, 900}, display(0, 0, 1920, 1080)},
         {}, "panel-Looks", "Looks" + kDash + "PEXO Hostcraft", 1110, 80, 340, 860},
        {"physical values are divided by the scale factors", "notes",
         MainWindow{2.0, {200, 160}, {2900, 1800}, display(0, 0, 3840, 2160, 2.0)}, {},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", 1560, 80, 340, 860},
        {"a main window at the display's right edge", "notes",
         MainWindow{1.0, {470, 80}, {1450, 900}, display(0, 0, 1920, 1080)}, {},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", 1580, 80, 340, 860},
        {"looks at the display's left edge", "looks",
         MainWindow{1.0, {2000, 80}, {1000, 900}, display(1920, 0, 1920, 1080)}, {},
         "panel-looks", "Look Library" + kDash + "PEXO Hostcraft", 1920, 80, 320, 860},
        {"above the display's top", "notes", MainWindow{1.0, {100, 5}, {1000, 900}, display(0, 0, 1920, 1080)},
         {}, "panel-notes", "notes" + kDash + "PEXO Hostcraft", 1110, 25, 340, 860},
        {"the height follows a medium display", "notes",
         MainWindow{1.0, {100, 200}, {800, 600}, display(0, 0, 1280, 800)}, {},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", 910, 70, 340, 720},
        {"a display shorter than 500: height 420, top from the bottom bound", "notes",
         MainWindow{1.0, {0, 0}, {400, 400}, display(0, 0, 1024, 440)}, {},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", 410, 10, 340, 420},
        {"a display narrower than the panel: the upper bound wins", "notes",
         MainWindow{1.0, {0, 0}, {100, 400}, display(0, 0, 300, 1080)}, {},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", -40, 25, 340, 860},
        {"no main window", "notes", std::nullopt, {},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", 60, 60, 340, 860},
        {"a failed geometry read keeps (60, 60), the display still limits", "notes",
         MainWindow{1.0, {100, 80}, {1450, 900}, display(1920, 0, 1920, 1080)}, {"main.outer_size"},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", 1920, 60, 340, 860},
        {"a failed scale read keeps (60, 60)", "notes", kWorkedExample, {"main.scale_factor"},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", 60, 60, 340, 860},
        {"a failed display read: 860 high, nothing limited", "notes",
         MainWindow{1.0, {470, 80}, {1450, 900}, display(0, 0, 1920, 600)}, {"main.current_monitor"},
         "panel-notes", "notes" + kDash + "PEXO Hostcraft", 1930, 80, 340, 860},
        {"no display: 860 high, nothing limited", "notes", MainWindow{1.0, {470, 80}, {1450, 900}, std::nullopt},
         {}, "panel-notes", "notes" + kDash + "PEXO Hostcraft", 1930, 80, 340, 860},
        {"an empty name", "", kWorkedExample, {}, "panel-", kDash + "PEXO Hostcraft", 1560, 80, 340, 860},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake::FakeApp app;
        if (c.main) add_main(app, *c.main);
        // Listing an operation name here makes the fake fail that call, which is how read failures
        // are injected.
        for (const auto& operation : c.failing) app.script.failing.insert(operation);

        // Missing or failing reads only change placement; the call itself succeeds in every case.
        ASSERT_TRUE(shell::open_panel_window(app, c.which, kProduct));

        ASSERT_EQ(app.built.size(), 1u);
        const host::WindowDef& def = app.built[0];
        EXPECT_EQ(def.label, c.label);
        EXPECT_EQ(def.url, "index.html");
        EXPECT_EQ(def.title, c.title);
        EXPECT_EQ(def.x, c.x);
        EXPECT_EQ(def.y, c.y);
        EXPECT_EQ(def.width, c.width);
        EXPECT_EQ(def.height, c.height);
        EXPECT_EQ(def.min_width, 280);
        EXPECT_EQ(def.min_height, 420);
        EXPECT_EQ(def.background_color, (host::Rgba{18, 21, 26, 255}));
        // The announcement carries the name as given, not the window label.
        if (c.main) {
            ASSERT_EQ(app.emitted.size(), 1u);
            EXPECT_EQ(app.emitted[0].label, "main");
            EXPECT_EQ(app.emitted[0].event, "pexo-panel-opened");
            EXPECT_EQ(app.emitted[0].payload, c.which);
        } else {
            // Sent all the same; with no main window there is nobody to receive it.
            EXPECT_TRUE(logged(app, "emit_to main pexo-panel-opened"));
            EXPECT_TRUE(app.emitted.empty());
        }
    }
}

// A second open for the same name skips placement, building and announcement: it only looks the
// window up, unminimizes and focuses it, so a moved panel keeps its place and title.
TEST(OpenPanelWindow, AnOpenPanelIsOnlyRestoredAndFocused) {
    fake::FakeApp app;
    add_main(app, kWorkedExample);
    ASSERT_TRUE(shell::open_panel_window(app, "develop", kProduct));
    fake::FakeWindow& panel = *app.find("panel-develop");
    panel.minimized = true;
    panel.position = {5, 6};
    // Clearing both logs leaves only the second call's effects to compare.
    app.script.calls.clear();
    app.emitted.clear();

    ASSERT_TRUE(shell::open_panel_window(app, "develop", kProduct));

    EXPECT_FALSE(panel.minimized);
    EXPECT_EQ(app.script.calls, (std::vector<std::string>{"get_window panel-develop", "panel-develop.unminimize",
                                                          "panel-develop.set_focus"}));
    EXPECT_EQ(app.built.size(), 1u);
    EXPECT_TRUE(app.emitted.empty());
    EXPECT_EQ(panel.position.x, 5);
    EXPECT_EQ(panel.title_text, "Develop Controls" + kDash + "PEXO Hostcraft");
}

// Failures while restoring an existing panel or sending the announcement do not become an error
// result, and a panel for a new name is still built afterwards.
TEST(OpenPanelWindow, FailuresAroundAnOpenPanelOrTheAnnouncementAreDropped) {
    fake::FakeApp app;
    add_main(app, kWorkedExample);
    app.add_window("panel-notes");
    app.script.failing = {"panel-notes.unminimize", "panel-notes.set_focus", "emit_to"};

    EXPECT_TRUE(shell::open_panel_window(app, "notes", kProduct));
    EXPECT_TRUE(logged(app, "panel-notes.set_focus"));

    EXPECT_TRUE(shell::open_panel_window(app, "develop", kProduct));
    EXPECT_NE(app.find("panel-develop"), nullptr);
}

// Labels the host rejects, here one with a space, a dot or a no-break space, come back with the
// host's own error text, a failed build likewise, and no announcement is sent in either case.
TEST(OpenPanelWindow, AWindowTheHostCannotBuildAnswersTheHostsTextAndAnnouncesNothing) {
    for (const std::string which : {"two words", "a.b", "x\u00a0y"}) {
        SCOPED_TRACE(which);
        fake::FakeApp app;
        add_main(app, kWorkedExample);
        auto result = shell::open_panel_window(app, which, kProduct);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().message, "invalid window label \"panel-" + which + "\"");
        EXPECT_EQ(app.find("panel-" + which), nullptr);
        EXPECT_FALSE(logged(app, "emit_to main pexo-panel-opened"));
    }

    fake::FakeApp app;
    app.script.failing = {"build_window"};
    auto result = shell::open_panel_window(app, "notes", kProduct);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, "injected failure: build_window panel-notes");
    EXPECT_FALSE(logged(app, "emit_to main pexo-panel-opened"));
}

}  // namespace
