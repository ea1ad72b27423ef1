#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "host/gtk/gtk_window.h"
#include "host/menu.h"

namespace host::gtk {

// Whether this backend shows an item for the role; Linux has no Services,
// Hide Others or Show All.
bool has_role(MenuRole role);

// The menu bar of one window. Custom items report their id to the
// application; standard items act on this window and its web view, Quit and
// Hide on the whole application. Accelerators are registered on the window.
GtkWidget* create_menu_bar(const MenuBar& bar, const WindowRecord& window);

}  // namespace host::gtk
