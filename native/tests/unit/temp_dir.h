#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A new, empty folder in the system's temporary folder.
inline std::filesystem::path make_temp_dir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return mkdtemp(pattern.data());
}

}  // namespace testing_support
