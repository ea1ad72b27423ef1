#pragma once

#include <string>

#include <webkit2/webkit2.h>

namespace host::gtk {

// The folder under the user's XDG data folder, named after the application
// identifier, where the web views keep their storage between runs.
std::string data_folder(const std::string& identifier);

// A web context whose storage persists in data_folder(identifier), its cache
// in a folder of the same name under the user's XDG cache folder.
WebKitWebContext* persistent_web_context(const std::string& identifier);

// A web context that keeps nothing once the application ends.
WebKitWebContext* ephemeral_web_context();

}  // namespace host::gtk
