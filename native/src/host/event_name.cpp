#include <glib.h>

#include "host/events.h"

namespace host {

// GLib only for its Unicode tables: "letter or digit of any script".
bool is_valid_event_name(std::string_view name) {
    const char* text = name.data();
    const char* end = text + name.size();
    if (name.empty() || !g_utf8_validate(text, static_cast<gssize>(name.size()), nullptr)) {
        return false;
    }
    for (const char* p = text; p < end; p = g_utf8_next_char(p)) {
        gunichar c = g_utf8_get_char(p);
        if (!(g_unichar_isalpha(c) || g_unichar_isdigit(c) || c == '-' || c == '/' || c == ':' ||
              c == '_')) {
            return false;
        }
    }
    return true;
}

}  // namespace host
