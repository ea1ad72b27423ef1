#pragma once

// The files of the built page the executable embeds, read from dist/.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

inline std::map<std::string, std::vector<std::uint8_t>> dist_files() {
    namespace fs = std::filesystem;
    std::map<std::string, std::vector<std::uint8_t>> files;
    const fs::path dist = PEXO_DIST_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(dist)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files["/" + fs::relative(entry.path(), dist).generic_string()] = {
            std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return files;
}

// The one dist path with this prefix and suffix, e.g. "/assets/index-", ".css".
inline std::string dist_path(const std::string& prefix, const std::string& suffix) {
    for (const auto& [path, bytes] : dist_files()) {
        if (path.starts_with(prefix) && path.ends_with(suffix)) return path;
    }
    return {};
}

}  // namespace testing_support
