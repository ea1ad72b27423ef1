#pragma once

#include <string>

namespace host {

struct ErrorDialog {
    std::string title;
    std::string headline;
    std::string details;  // below the headline
};

// Shows `dialog` in a window of its own and returns once the user has closed
// it; shows nothing where no display can be opened. Defined by the backend
// the executable links.
void show_error_dialog(const ErrorDialog& dialog);

}  // namespace host
