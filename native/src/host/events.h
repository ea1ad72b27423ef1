#pragma once

#include <string>
#include <string_view>

#include "host/geometry.h"

namespace host {

struct MenuEvent {
    std::string id;  // the chosen custom item's id
};

struct WindowEvent {
    enum class Kind {
        Resized,
        Moved,
        CloseRequested,
        Destroyed,
        Focused,
        ScaleFactorChanged,
        DragDrop,
        ThemeChanged,
    };

    Kind kind = Kind::Resized;
    PhysicalSize size;          // Resized
    PhysicalPosition position;  // Moved
    bool focused = false;       // Focused: gained (true) or lost
    double scale_factor = 1.0;  // ScaleFactorChanged
};

// Event names may hold letters and digits of any script and '-', '/', ':', '_'.
bool is_valid_event_name(std::string_view name);

}  // namespace host
