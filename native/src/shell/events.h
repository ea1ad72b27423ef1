#pragma once

#include <string_view>

#include "host/app.h"
#include "host/events.h"
#include "host/window.h"
#include "shell/product.h"

namespace shell {

inline constexpr std::string_view kMenuEvent = "pexo-menu";
inline constexpr std::string_view kNoticeEvent = "pexo-notice";
inline constexpr std::string_view kPanelClosedEvent = "pexo-panel-closed";

// Acts on the shell's own menu items and forwards every other id to the
// page as "pexo-menu". Errors on these paths are dropped.
void handle_menu_event(host::App& app, const host::MenuEvent& event, const Product& product);

// On a destroyed window: a panel is reported to the page as
// "pexo-panel-closed"; when "main" goes, every panel window is asked to close.
void handle_window_event(host::Window& window, const host::WindowEvent& event);

}  // namespace shell
