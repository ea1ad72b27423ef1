/*
 * Finds the host of an absolute address by letting GLib parse only the scheme and authority, cut
 * at the first '/', '?' or '#' after "://".
 */
#include "host/address_host.h"

#include <glib.h>

namespace host {

std::optional<std::string> address_host(std::string_view address) {
    const auto authority = address.find("://");
    if (authority == std::string_view::npos) return std::nullopt;
    const std::string origin(address.substr(0, address.find_first_of("/?#", authority + 3)));
    GUri* uri = g_uri_parse(origin.c_str(), G_URI_FLAGS_NONE, nullptr);
    if (!uri) return std::nullopt;
    const char* host = g_uri_get_host(uri);
    std::optional<std::string> found;
    if (host) found = host;
    // The host text belongs to the GUri, so it is copied before the unref.
    g_uri_unref(uri);
    return found;
}

}  // namespace host
