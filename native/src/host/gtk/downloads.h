#pragma once

#include <webkit2/webkit2.h>

namespace host::gtk {

// Saves every download of the context in the user's download folder under
// the name the page gave it, numbered when that name is taken.
void save_downloads_to_download_folder(WebKitWebContext* context);

}  // namespace host::gtk
