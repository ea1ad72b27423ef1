#pragma once

#include <string>
#include <string_view>

#include <webkit2/webkit2.h>

#include "host/assets.h"
#include "host/local_pages.h"

namespace host::gtk {

// The application's own pages live at pexo://app/<path>.
inline constexpr const char* kAppScheme = "pexo";
inline constexpr const char* kAppHost = "app";

std::string app_page_url(std::string_view path);

// Answers the requests of the application scheme for addresses that `pages`
// holds to be ours from `assets`, and refuses the rest; both must outlive
// the context.
void register_app_scheme(WebKitWebContext* context, const AssetProvider& assets, const LocalPages& pages);

}  // namespace host::gtk
