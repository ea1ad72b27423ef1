#pragma once

#include <string>
#include <string_view>

#include <webkit2/webkit2.h>

#include "host/assets.h"

namespace host::gtk {

// The application's own pages live at pexo://app/<path>.
inline constexpr const char* kAppScheme = "pexo";
inline constexpr const char* kAppHost = "app";

std::string app_page_url(std::string_view path);

// Answers every request of the application scheme from `assets`, which must
// outlive the context.
void register_app_scheme(WebKitWebContext* context, const AssetProvider& assets);

}  // namespace host::gtk
