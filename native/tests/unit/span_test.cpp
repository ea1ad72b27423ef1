/*
 * Tests the spread and restore toggle of shell::span_displays against a fake app whose main window
 * starts at 100,80 with a 1450x900 inner size on one 1920x1080 display. Each call goes through
 * Fixture::toggle, which clears the fake's call log first, so window_steps sees only that call's
 * window changes. The shared shell::Saved carries the remembered frame from one call to the next.
 * The tests check the answer text, the order of the set calls, what lands in saved.frame, and
 * which failures stop a call and which are ignored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fake_host.h"
#include "shell/span.h"

namespace {

// The exact answer a restoring call gives, compared word for word in several tests.
const std::string kRestored = "Window returned to its previous size.";

// The answer a spreading call gives. The count is the number of displays listed, so a display left
// out for a bad scale is still counted, which makes two in the NaN case below.
std::string spread_text(int displays) {
    return "Window spread across " + std::to_string(displays) + " display(s). Choose the command again to return.";
}

// The size is in physical pixels. The expectations below divide it by the scale, so 2880x1800 at
// 2.0 becomes 1440x900.
host::Monitor display(int x, int y, unsigned width, unsigned height, double scale = 1.0) {
    return {.name = "display", .position = {x, y}, .size = {width, height}, .scale_factor = scale};
}

// The window calls of the log, in order.
std::vector<std::string> window_steps(const fake::FakeApp& app) {
    std::vector<std::string> steps;
    for (const auto& call : app.script.calls) {
        // Keeps only the calls that change the window. Reads such as scale_factor or inner_size
        // are left out, so the lists below hold only set_ calls and unmaximize.
        if (call.starts_with("main.set_") || call == "main.unmaximize") steps.push_back(call);
    }
    return steps;
}

struct Fixture {
    fake::FakeApp app;
    // Declared after app, so app exists when add_window runs.
    fake::FakeWindow& main = app.add_window("main");
    shell::Saved saved;

    explicit Fixture(std::vector<host::Monitor> displays = {display(0, 0, 1920, 1080)}) {
        main.monitors = std::move(displays);
        main.position = {100, 80};
        // The outer size is 28 taller than the inner. Only the inner size is what a restore puts
        // back.
        main.inner = {1450, 900};
        main.outer = {1450, 928};
    }

    host::Result<std::string> toggle() {
        // Clearing the log here means each toggle's steps are checked on their own, with the
        // entries of earlier calls gone.
        app.script.calls.clear();
        return shell::span_displays(app, saved);
    }
};

TEST(SpanDisplays, SpreadsOverTheUnionOfTheDisplays) {
    struct Case {
        const char* name;
        std::vector<host::Monitor> displays;
        std::string position, size;
    };
    const double nan = std::nan("");
    // Each expected frame is the union of the displays in logical pixels, placed 25 below its top
    // and 53 shorter, with 600 as the smallest height (653 gives 600, 700 gives 647). In the
    // second case the first display is 1440x900 logical and the second spans y −200 to 880. The
    // union is therefore x 0..3360 and y −200..900, which gives position 0,−175 and height 1100 −
    // 53 = 1047.
    const Case cases[] = {
        {"one display at scale 2", {display(0, 0, 2880, 1800, 2.0)}, "0 25", "1440 847"},
        {"a second display above and to the right",
         {display(0, 0, 2880, 1800, 2.0), display(1440, -200, 1920, 1080)}, "0 -175", "3360 1047"},
        {"a short display: the smallest height", {display(0, 0, 1024, 600)}, "0 25", "1024 600"},
        {"a union 653 tall", {display(0, 0, 800, 653)}, "0 25", "800 600"},
        {"a union 700 tall", {display(0, 0, 800, 700)}, "0 25", "800 647"},
        {"a display left of and below the first",
         {display(0, 0, 1920, 1080), display(-1280, 600, 1280, 1024)}, "-1280 25", "3200 1571"},
        {"a display whose scale is not a number is left out",
         {display(500, 500, 100, 100, nan), display(0, 0, 1920, 1080)}, "0 25", "1920 1027"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.displays);
        auto answer = f.toggle();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer.value(), spread_text(static_cast<int>(c.displays.size())));
        // On every spread, full screen is turned off and the window unmaximized before it is moved
        // and sized, in this order.
        EXPECT_EQ(window_steps(f.app), (std::vector<std::string>{"main.set_fullscreen off", "main.unmaximize",
                                                                 "main.set_position " + c.position,
                                                                 "main.set_size " + c.size}));
    }
}

// The count comes from the length of the display list: three displays side by side give 3.
TEST(SpanDisplays, CountsEveryDisplayListed) {
    Fixture f({display(0, 0, 1920, 1080), display(1920, 0, 1920, 1080), display(3840, 0, 1280, 1024)});
    auto answer = f.toggle();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer.value(), "Window spread across 3 display(s). Choose the command again to return.");
}

// Spreading clears both full screen and maximized. The restore after it issues only position and
// size, and does not turn either state back on.
TEST(SpanDisplays, TakesTheWindowOutOfFullScreenAndMaximizedFirst) {
    Fixture f;
    f.main.fullscreen = true;
    f.main.maximized = true;
    ASSERT_TRUE(f.toggle());
    EXPECT_FALSE(f.main.fullscreen);
    EXPECT_FALSE(f.main.maximized);

    ASSERT_EQ(f.toggle().value(), kRestored);
    EXPECT_EQ(window_steps(f.app), (std::vector<std::string>{"main.set_position 100 80", "main.set_size 1450 900"}));
}

// The saved frame is in logical pixels: the position and inner size are divided by the window's
// scale, so 200,160 becomes 100,80 and 2900x1800 becomes 1450x900.
TEST(SpanDisplays, TogglesBetweenSpreadAndTheRememberedFrame) {
    Fixture f;
    f.main.scale = 2.0;
    f.main.position = {200, 160};  // physical: outer position and inner size at scale 2
    f.main.inner = {2900, 1800};

    ASSERT_EQ(f.toggle().value(), spread_text(1));
    ASSERT_TRUE(f.saved.frame);
    EXPECT_EQ(f.saved.frame->x, 100);
    EXPECT_EQ(f.saved.frame->y, 80);
    EXPECT_EQ(f.saved.frame->width, 1450);  // the inner size, not the outer
    EXPECT_EQ(f.saved.frame->height, 900);

    // Restoring puts the saved frame back and empties saved.frame, so the next call spreads again.
    ASSERT_EQ(f.toggle().value(), kRestored);
    EXPECT_EQ(window_steps(f.app), (std::vector<std::string>{"main.set_position 100 80", "main.set_size 1450 900"}));
    EXPECT_FALSE(f.saved.frame);

    // Moved in between: the third call remembers where the window is now.
    f.main.position = {400, 300};
    // The third call starts at 400,300 physical and saves 200,150, the new place, not the first
    // one.
    ASSERT_EQ(f.toggle().value(), spread_text(1));
    ASSERT_TRUE(f.saved.frame);
    EXPECT_EQ(f.saved.frame->x, 200);
    EXPECT_EQ(f.saved.frame->y, 150);
}

// Changes made to the window while it is spread are ignored, because the restore uses only
// saved.frame.
TEST(SpanDisplays, MovingTheSpreadWindowDoesNotChangeWhatIsRestored) {
    Fixture f;
    ASSERT_TRUE(f.toggle());
    f.main.position = {7, 7};
    f.main.inner = {500, 500};
    ASSERT_EQ(f.toggle().value(), kRestored);
    EXPECT_EQ(window_steps(f.app), (std::vector<std::string>{"main.set_position 100 80", "main.set_size 1450 900"}));
}

// When the scale read fails, a scale of 1 is used, so 100,80 and 1450 are saved as read instead of
// being halved.
TEST(SpanDisplays, AFailedScaleReadCountsAsOne) {
    Fixture f;
    f.main.scale = 2.0;
    f.app.script.failing = {"main.scale_factor"};
    ASSERT_TRUE(f.toggle());
    ASSERT_TRUE(f.saved.frame);
    EXPECT_EQ(f.saved.frame->x, 100);
    EXPECT_EQ(f.saved.frame->width, 1450);
}

// If the position or the inner size cannot be read, nothing is saved, yet the window still spreads
// with all four steps. Because saved.frame stays empty, the second call spreads again instead of
// restoring.
TEST(SpanDisplays, AFrameThatCannotBeReadIsNotRememberedSoTheNextCallSpreadsAgain) {
    for (const std::string failing : {"main.outer_position", "main.inner_size"}) {
        SCOPED_TRACE(failing);
        Fixture f;
        f.app.script.failing = {failing};
        ASSERT_EQ(f.toggle().value(), spread_text(1));
        EXPECT_FALSE(f.saved.frame);
        EXPECT_EQ(window_steps(f.app).size(), 4u);
        ASSERT_EQ(f.toggle().value(), spread_text(1));
        EXPECT_EQ(window_steps(f.app).size(), 4u);
    }
}

// Failing set calls do not fail the toggle. All four steps are still tried, the frame is still
// saved, and the second call restores with two steps.
TEST(SpanDisplays, TheErrorsOfTheWindowStepsAreDropped) {
    Fixture f;
    f.app.script.failing = {"main.set_fullscreen", "main.unmaximize", "main.set_position", "main.set_size"};
    ASSERT_EQ(f.toggle().value(), spread_text(1));
    EXPECT_EQ(window_steps(f.app).size(), 4u);
    ASSERT_EQ(f.toggle().value(), kRestored);
    EXPECT_EQ(window_steps(f.app).size(), 2u);
}

// With the main window gone, the call answers an error and leaves saved.frame as it was.
TEST(SpanDisplays, WithoutAMainWindowAnswersAnErrorAndKeepsTheFrame) {
    Fixture f;
    ASSERT_TRUE(f.toggle());
    f.app.destroy_window("main");
    auto answer = f.toggle();
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().message, "No main window");
    EXPECT_TRUE(f.saved.frame);
}

// Both an empty display list and a failing list read stop the call before any window change and
// before a frame is saved. The list read's error message is passed through unchanged.
TEST(SpanDisplays, NoDisplaysOrAFailingListLeaveTheWindowAlone) {
    Fixture empty(std::vector<host::Monitor>{});
    auto answer = empty.toggle();
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().message, "No displays found.");
    EXPECT_TRUE(window_steps(empty.app).empty());
    EXPECT_FALSE(empty.saved.frame);

    Fixture failing;
    failing.app.script.failing = {"main.available_monitors"};
    answer = failing.toggle();
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().message, "injected failure: main.available_monitors");
    EXPECT_TRUE(window_steps(failing.app).empty());
    EXPECT_FALSE(failing.saved.frame);
}

}  // namespace
