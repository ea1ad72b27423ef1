#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/app.h"
#include "host/geometry.h"
#include "host/result.h"
#include "shell/product.h"

namespace shell {

inline constexpr std::string_view kPanelOpenedEvent = "pexo-panel-opened";

// Title, width and side of a panel, from its name.
struct PanelStyle {
    std::string title;
    double width = 0;
    bool left_of_main = false;
};

PanelStyle panel_style(std::string_view which, std::string_view product_name);

// The main window's outer frame as the platform reports it: physical pixels
// and the scale factor that turns them into logical units.
struct MainFrame {
    double scale = 1.0;
    host::PhysicalPosition position;
    host::PhysicalSize size;
};

// Where the panel goes, in logical units: x, y of the outer frame, inner size.
struct PanelFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Places a panel beside the main window and keeps it on the main window's
// display. Without a main frame the default position is kept; without a
// display nothing is limited.
PanelFrame place_panel(const PanelStyle& style, const std::optional<MainFrame>& main,
                       const std::optional<host::Monitor>& display);

// Opens the panel window named `which`, or brings the open one forward.
// Fails only when the host cannot build the window, with the host's text.
host::Result<void> open_panel_window(host::App& app, std::string_view which, const Product& product);

}  // namespace shell
