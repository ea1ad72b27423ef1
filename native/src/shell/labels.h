#pragma once

#include <string>
#include <string_view>

namespace shell {

// Windows are found by label every time they are needed.
inline constexpr std::string_view kMainLabel = "main";
inline constexpr std::string_view kPanelLabelPrefix = "panel-";

// The label of the panel window named `which`.
inline std::string panel_label(std::string_view which) {
    return std::string(kPanelLabelPrefix) + std::string(which);
}

}  // namespace shell
