#pragma once

#include <optional>
#include <string>

#include "host/geometry.h"

namespace host {

enum class Theme { Light, Dark };

// Everything needed to build one labelled window holding one web view. The
// defaults are the host's defaults; sizes and positions are logical units.
struct WindowDef {
    std::string label = "main";
    std::string url = "index.html";  // a path of the application's own pages
    std::string title;

    double width = 800;  // inner (content) size
    double height = 600;
    std::optional<double> min_width;
    std::optional<double> min_height;
    std::optional<double> max_width;
    std::optional<double> max_height;
    std::optional<double> x;  // outer frame's top-left corner; both or neither
    std::optional<double> y;
    bool center = false;

    bool resizable = true;
    bool maximizable = true;
    bool minimizable = true;
    bool closable = true;
    bool decorations = true;
    bool shadow = true;

    bool fullscreen = false;
    bool maximized = false;
    bool transparent = false;
    bool visible = true;
    bool focus = true;
    bool focusable = true;

    bool always_on_top = false;
    bool always_on_bottom = false;
    bool visible_on_all_workspaces = false;
    bool content_protected = false;
    bool skip_taskbar = false;

    bool drag_drop_enabled = true;
    bool zoom_hotkeys_enabled = false;
    bool accept_first_mouse = false;
    bool incognito = false;  // true: the web view keeps nothing between runs

    std::optional<Theme> theme;            // none: follow the system
    std::optional<Rgba> background_color;  // window and web view
    std::optional<bool> devtools;          // none: the host's default
};

}  // namespace host
