#pragma once

namespace host {

// The XDG base-directory variables hold absolute paths; one that does not
// is invalid and ignored, so that the user's folders default to those under
// $HOME. Removes such values from the environment, where GLib, the web
// view's own processes and the libraries they load would each read them.
// Called before anything reads them (GLib keeps the first value it reads)
// and while no other thread runs.
void ignore_relative_xdg_folders();

}  // namespace host
