#pragma once

#include <string>

#include <webkit2/webkit2.h>

namespace host::gtk {

// A web context whose storage persists under the user's XDG data and cache
// folders, in a folder named after the application identifier.
WebKitWebContext* persistent_web_context(const std::string& identifier);

// A web context that keeps nothing once the application ends.
WebKitWebContext* ephemeral_web_context();

}  // namespace host::gtk
