/*
 * Checks event names and window labels by one shared rule, using GLib's Unicode tables to tell
 * letters and digits of any script.
 */
#include "host/names.h"

#include <glib.h>

namespace host {
namespace {

// GLib only for its Unicode tables: "letter or digit of any script".
bool is_name(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Invalid UTF-8 is refused before the loop, which walks by lead bytes and needs well-formed
    // text. "main-2" passes; "a b" fails at the space.
    if (text.empty() || !g_utf8_validate(begin, static_cast<gssize>(text.size()), nullptr)) {
        return false;
    }
    for (const char* p = begin; p < end; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (!(g_unichar_isalpha(c) || g_unichar_isdigit(c) || c == '-' || c == '/' || c == ':' ||
              c == '_')) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool is_valid_event_name(std::string_view name) { return is_name(name); }
bool is_valid_window_label(std::string_view label) { return is_name(label); }

}  // namespace host
