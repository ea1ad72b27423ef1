#pragma once

#include <memory>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "host/geometry.h"
#include "host/menu.h"
#include "host/result.h"
#include "host/window.h"
#include "host/window_def.h"

namespace host::gtk {

class GtkApp;

// One open window; the application's registry owns it until it is destroyed.
struct WindowRecord {
    GtkApp* app = nullptr;
    std::string label;
    GtkWindow* window = nullptr;
    WebKitWebView* view = nullptr;  // all three null once the window is destroyed
    GtkWidget* menu_bar = nullptr;  // above the page, when the window has one
    std::weak_ptr<WindowRecord> self;
    PhysicalPosition last_position;
    PhysicalSize last_size;
    guint pending_close = 0;  // the idle source of a close request not yet delivered
};

// Creates and shows the window and its web view, loading def.url, with the
// menu bar above the view when one is given.
Result<std::shared_ptr<WindowRecord>> create_window(GtkApp& app, const WindowDef& def,
                                                    const MenuBar* menu = nullptr);

std::shared_ptr<Window> window_handle(const std::shared_ptr<WindowRecord>& record);

// Raises the window and gives it the focus now: a later start of the
// application asks for it, so no rule against stealing the focus applies.
void bring_to_front(GtkWindow* window);

// The height the menu bar takes above the page, in logical pixels; 0 for a
// window without one. A window's inner size is the page's: its own size less
// this height.
int page_top(const WindowRecord& record);

// The web view of a live window of this backend, or nullptr. The page bridge
// and test helpers reach the page through it.
WebKitWebView* web_view_of(Window& window);

}  // namespace host::gtk
