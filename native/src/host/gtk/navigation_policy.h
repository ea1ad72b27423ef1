#pragma once

#include <webkit2/webkit2.h>

#include "host/local_pages.h"

namespace host::gtk {

// Holds every frame of the view to the application's own pages and lets the
// view open no new window; `pages` must outlive the view.
void guard_navigation(WebKitWebView* view, const LocalPages& pages);

}  // namespace host::gtk
