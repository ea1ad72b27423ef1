#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "host/result.h"

namespace host {

class App;

// A handle to one labelled window. Handles are cheap and may outlive the
// window: every operation on a window that is gone fails with a host error.
// Reads return physical pixels; writes take logical units.
class Window {
public:
    virtual ~Window() = default;

    virtual const std::string& label() const = 0;
    virtual App& app() = 0;

    virtual Result<std::string> title() const = 0;
    virtual Result<double> scale_factor() const = 0;
    virtual Result<PhysicalPosition> outer_position() const = 0;
    virtual Result<PhysicalSize> outer_size() const = 0;
    virtual Result<PhysicalSize> inner_size() const = 0;
    // The display holding the window, or none.
    virtual Result<std::optional<Monitor>> current_monitor() const = 0;
    virtual Result<std::vector<Monitor>> available_monitors() const = 0;

    virtual Result<void> set_fullscreen(bool fullscreen) = 0;
    virtual Result<void> unmaximize() = 0;
    virtual Result<void> unminimize() = 0;
    virtual Result<void> set_focus() = 0;
    // Moves the outer frame's top-left corner.
    virtual Result<void> set_position(LogicalPosition position) = 0;
    // Sizes the content area.
    virtual Result<void> set_size(LogicalSize size) = 0;
    // The same request as the window's close button.
    virtual Result<void> close() = 0;
};

}  // namespace host
