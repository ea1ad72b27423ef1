#pragma once

#include <string>
#include <vector>

#include <webkit2/webkit2.h>

#include "host/storage_check.h"

namespace host::gtk {

// What the web views keep between runs: their storage in a folder under the
// user's XDG data folder named after the application identifier, their cache
// in a folder of the same name under the user's XDG cache folder. Makes no
// folder itself.
WebKitWebsiteDataManager* persistent_data_manager(const std::string& identifier);

// The folders of local storage that `manager` sets, outermost first: its
// data folder, then the folder WebKitGTK keeps local storage in.
std::vector<StorageFolder> local_storage_folders(WebKitWebsiteDataManager* manager);

// A web context that keeps nothing once the application ends.
WebKitWebContext* ephemeral_web_context();

}  // namespace host::gtk
