#pragma once

#include <string>
#include <string_view>

#include "host/app.h"
#include "host/builder.h"
#include "host/menu.h"
#include "host/result.h"
#include "shell/product.h"

namespace shell {

// A panel's Window-menu item is this prefix followed by the panel's key.
inline constexpr std::string_view kDetachIdPrefix = "detach-";

// The Help item's title: the name without its leading "PEXO " prefixes, then " Help".
std::string help_title(std::string_view product_name);

// Makes the whole menu bar in one pass; the first host error ends the build
// and is returned instead of any menu.
host::Result<host::MenuBar> build_menu(host::App& app, const Product& product, const Opts& opts);

// The callback the host asks for the menu: it keeps the product by reference
// and its own copy of the options.
host::MenuCallback menu_callback(const Product& product, Opts opts);

}  // namespace shell
