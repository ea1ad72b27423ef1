// Test helper: the moment a window first shows. Prints "ready" once it
// watches, then, as soon as the X server maps a top-level window titled
// TITLE (without a window manager: puts it on screen), that window's id, and
// ends. A script acts on the line at once, in the window's first moment.
//
//   pexo-await-map TITLE

#include <X11/Xlib.h>

#include <iostream>
#include <string>

namespace {

// A window may go away between its map and the look at its title.
int ignore_error(Display*, XErrorEvent*) { return 0; }

bool titled(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    const bool same = XFetchName(display, window, &name) && name && title == name;
    if (name) XFree(name);
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pexo-await-map TITLE\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "cannot open the display\n";
        return 1;
    }
    XSetErrorHandler(ignore_error);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::cout << "ready" << std::endl;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && titled(display, event.xmap.window, argv[1])) {
            std::cout << event.xmap.window << std::endl;
            break;
        }
    }
    XCloseDisplay(display);
    return 0;
}
