#pragma once

#include <string>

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

}  // namespace host
