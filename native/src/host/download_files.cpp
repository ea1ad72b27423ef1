/*
 * Chooses where a download is saved: the user's download folder, and a file name cut down to one
 * path component. A numbered variant of that name is reserved on disk by creating the file.
 */
#include "host/download_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <glib.h>
#include <glib/gstdio.h>

namespace host {

std::string download_folder() {
    if (const gchar* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) return folder;
    // g_build_filename allocates, so the text is copied before the buffer is freed.
    gchar* fallback = g_build_filename(g_get_home_dir(), "Downloads", nullptr);
    std::string folder(fallback);
    g_free(fallback);
    return folder;
}

std::string safe_file_name(std::string_view suggested) {
    if (auto slash = suggested.find_last_of('/'); slash != std::string_view::npos) {
        suggested.remove_prefix(slash + 1);
    }
    std::string name;
    // Example: "../x/a\tb" keeps "a\tb" after the last slash, and the tab becomes "_", giving
    // "a_b".
    for (unsigned char c : suggested) name += (c < 0x20 || c == 0x7F) ? '_' : static_cast<char>(c);
    if (name.empty() || name == "." || name == "..") return "download";
    return name;
}

std::string numbered_name(std::string_view name, unsigned n) {
    if (n == 0) return std::string(name);
    const auto dot = name.rfind('.');
    // A dot at position 0 starts a hidden name: ".bashrc" with n = 1 gives ".bashrc (1)", while
    // "a.tar.gz" gives "a.tar (1).gz".
    const bool has_extension = dot != std::string_view::npos && dot > 0;
    const std::string_view stem = has_extension ? name.substr(0, dot) : name;
    const std::string_view extension = has_extension ? name.substr(dot) : std::string_view{};
    return std::string(stem) + " (" + std::to_string(n) + ")" + std::string(extension);
}

Result<std::string> reserve_download_file(const std::string& folder, std::string_view suggested) {
    if (g_mkdir_with_parents(folder.c_str(), 0755) != 0) {
        return host_error("cannot create the download folder " + folder + ": " + std::strerror(errno));
    }
    const std::string name = safe_file_name(suggested);
    for (unsigned n = 0;; ++n) {
        const std::string path = folder + "/" + numbered_name(name, n);
        // O_EXCL fails with EEXIST when the name is taken, so testing and claiming a name happen
        // in one step. Any other failure ends the search.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) return host_error("cannot save " + path + ": " + std::strerror(errno));
    }
}

}  // namespace host
