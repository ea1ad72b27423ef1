/*
 * Unsets each of the five XDG base-directory variables whose value is set but is not an absolute
 * path; unset variables are left alone.
 */
#include "host/xdg_folders.h"

#include <glib.h>

#include <initializer_list>

namespace host {

void ignore_relative_xdg_folders() {
    for (const char* variable :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const gchar* value = g_getenv(variable);
        if (value && !g_path_is_absolute(value)) g_unsetenv(variable);
    }
}

}  // namespace host
