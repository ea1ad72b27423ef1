/*
 * Opens detachable panel windows. A panel's name gives its title, width and side; place_panel
 * turns the main window's physical frame into a logical frame beside it and clamps that onto the
 * main window's display; open_panel_window reuses an open panel or builds a new one and tells the
 * page.
 */
#include "shell/panels.h"

#include <algorithm>

#include "host/window_def.h"
#include "shell/labels.h"

namespace shell {
namespace {

constexpr double kFallbackX = 60;
constexpr double kFallbackY = 60;
constexpr double kDefaultHeight = 860;  // also the largest height a display allows
constexpr double kGap = 10;             // between the main window and the panel
constexpr double kDisplayHeightTaken = 80;
constexpr double kSmallestHeight = 420;
constexpr double kTopMargin = 25;
constexpr double kBottomMargin = 10;
constexpr double kMinInnerWidth = 280;
constexpr double kMinInnerHeight = 420;
constexpr host::Rgba kBackground{18, 21, 26, 255};
constexpr std::string_view kTitleDash = " \u2014 ";

std::optional<MainFrame> read_main_frame(const host::Window& main) {
    auto scale = main.scale_factor();
    auto position = main.outer_position();
    auto size = main.outer_size();
    // One unreadable value drops the whole frame, so place_panel keeps its fallback position.
    if (!scale || !position || !size) return std::nullopt;
    return MainFrame{scale.value(), position.value(), size.value()};
}

std::optional<host::Monitor> read_display(const host::Window& main) {
    auto display = main.current_monitor();
    if (!display) return std::nullopt;
    return display.value();
}

}  // namespace

PanelStyle panel_style(std::string_view which, std::string_view product_name) {
    const std::string suffix = std::string(kTitleDash) + std::string(product_name);
    if (which == "looks") return {"Look Library" + suffix, 320, true};
    if (which == "develop") return {"Develop Controls" + suffix, 340, false};
    return {std::string(which) + suffix, 340, false};
}

PanelFrame place_panel(const PanelStyle& style, const std::optional<MainFrame>& main,
                       const std::optional<host::Monitor>& display) {
    PanelFrame frame{kFallbackX, kFallbackY, style.width, kDefaultHeight};
    if (main) {
        const double s = main->scale;
        const double left = main->position.x / s;
        // Example: main at physical x 200, width 1600, scale 2 gives left 100 and width 800; a
        // right-hand panel of 340 goes at x 910, a left-hand one of 320 at 100 - 330 = -230 before
        // clamping.
        frame.x = style.left_of_main ? left - (kGap + style.width) : left + main->size.width / s + kGap;
        frame.y = main->position.y / s;
    }
    if (display) {
        const double s = display->scale_factor;
        const double left = display->position.x / s;
        const double top = display->position.y / s;
        const double width = display->size.width / s;
        const double height = display->size.height / s;
        // Lower bound first, upper bound last: a panel larger than the
        // display ends at the upper bound.
        frame.height = std::max(std::min(height - kDisplayHeightTaken, kDefaultHeight), kSmallestHeight);
        // Example: on a display at 0, 0 with logical size 1920 by 1080, height is min(1000, 860) =
        // 860, and x -230 is raised to 0.
        frame.x = std::min(std::max(frame.x, left), left + width - frame.width);
        // y is at least 25 below the display's top and leaves 10 under the panel: on that display
        // it is at most 1080 - 860 - 10 = 210.
        frame.y = std::min(std::max(frame.y, top + kTopMargin), top + height - frame.height - kBottomMargin);
    }
    return frame;
}

host::Result<void> open_panel_window(host::App& app, std::string_view which, const Product& product) {
    const std::string label = panel_label(which);
    // An open panel is only unminimized and focused; its size and position stay as they are, and
    // no opened event is sent.
    if (auto panel = app.get_window(label)) {
        (void)panel->unminimize();
        (void)panel->set_focus();
        return {};
    }

    const PanelStyle style = panel_style(which, product.name);
    std::optional<MainFrame> main_frame;
    std::optional<host::Monitor> display;
    if (auto main = app.get_window(kMainLabel)) {
        main_frame = read_main_frame(*main);
        display = read_display(*main);
    }
    const PanelFrame frame = place_panel(style, main_frame, display);

    host::WindowDef def;
    def.label = label;
    def.url = "index.html";
    def.title = style.title;
    def.width = frame.width;
    def.height = frame.height;
    def.min_width = kMinInnerWidth;
    def.min_height = kMinInnerHeight;
    def.x = frame.x;
    def.y = frame.y;
    def.background_color = kBackground;
    // The opened event follows a successful build only; a failed build returns the host's error
    // and the page hears nothing.
    if (auto built = app.build_window(def); !built) return built.error();

    (void)app.emit_to(kMainLabel, kPanelOpenedEvent, which);
    return {};
}

}  // namespace shell
