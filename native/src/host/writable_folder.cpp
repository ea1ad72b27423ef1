/*
 * Creates the folder and its parents with owner-only permissions, then writes one byte to a
 * uniquely named file there and removes it; the first failure from creating, writing or closing
 * becomes a host error with the system's text.
 */
#include "host/writable_folder.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <unistd.h>

#include <cerrno>

namespace host {
namespace {

HostError system_error(int error) { return host_error(g_strerror(error)); }

}  // namespace

Result<void> prove_writable_folder(const std::string& folder) {
    if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) return system_error(errno);
    gchar* probe = g_build_filename(folder.c_str(), ".write-check-XXXXXX", nullptr);
    const int file = g_mkstemp(probe);
    int error = file < 0 ? errno : 0;
    if (file >= 0) {
        constexpr char kByte = '.';
        // errno is cleared so that a short write that sets no error code still reports EIO.
        errno = 0;
        if (write(file, &kByte, 1) != 1) error = errno ? errno : EIO;
        if (close(file) != 0 && !error) error = errno;
        g_remove(probe);
    }
    g_free(probe);
    if (error) return system_error(error);
    return {};
}

}  // namespace host
