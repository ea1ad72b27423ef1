/*
 * Shows the error in a modal GTK message dialog that blocks in its own loop until closed.
 */
#include "host/error_dialog.h"

#include <gtk/gtk.h>

namespace host {

void show_error_dialog(const ErrorDialog& dialog) {
    if (!gtk_init_check(nullptr, nullptr)) return;
    // The texts are passed as "%s" arguments, so a '%' in them is printed rather than read as a
    // format.
    GtkWidget* window = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE, "%s",
                                               dialog.headline.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(window), "%s", dialog.details.c_str());
    gtk_window_set_title(GTK_WINDOW(window), dialog.title.c_str());
    gtk_dialog_run(GTK_DIALOG(window));
    gtk_widget_destroy(window);
}

}  // namespace host
