#pragma once

#include <string_view>

namespace host {

// Event names and window labels may hold letters and digits of any script
// and the characters '-', '/', ':' and '_'; nothing else, and not be empty.
bool is_valid_event_name(std::string_view name);
bool is_valid_window_label(std::string_view label);

}  // namespace host
