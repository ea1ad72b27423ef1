#pragma once

#include <string>
#include <string_view>

#include "host/result.h"

namespace host {

// The user's download folder: the desktop's setting, else ~/Downloads.
std::string download_folder();

// A name that stays inside the folder it is saved to: the last part of the
// suggested name, control characters replaced; "download" when nothing
// usable is left.
std::string safe_file_name(std::string_view suggested);

// "name.ext" as the n-th alternative: "name (n).ext"; n = 0 is the name itself.
std::string numbered_name(std::string_view name, unsigned n);

// Creates the folder if missing, then creates and reserves the first free
// name for the download (so nothing existing is ever overwritten), and
// answers its path.
Result<std::string> reserve_download_file(const std::string& folder, std::string_view suggested);

}  // namespace host
