#pragma once

#include <string>

namespace host::gtk {

// Shows an error in a dialog of its own, titled `title`, with `headline`
// above `details`, and returns once the user has closed it.
void show_error_dialog(const std::string& title, const std::string& headline, const std::string& details);

}  // namespace host::gtk
