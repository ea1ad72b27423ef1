#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/geometry.h"
#include "host/result.h"
#include "shell/states.h"

namespace shell {

// A rectangle in logical units, by its edges.
struct LogicalBounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The smallest rectangle holding every display, each divided by its own
// scale factor; values that are not numbers are left out.
LogicalBounds display_union(const std::vector<host::Monitor>& displays);

// The main window's frame when spread over `bounds`: outer position and
// inner size, logical.
SavedFrame spread_frame(const LogicalBounds& bounds);

// Spreads the main window over every display, remembering its frame in
// `saved`, or puts the remembered frame back. Answers the message for the
// user, or the error text.
host::Result<std::string> span_displays(host::App& app, Saved& saved);

}  // namespace shell
