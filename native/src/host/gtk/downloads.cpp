#include "host/gtk/downloads.h"

#include <glib/gstdio.h>

#include "host/download_files.h"

namespace host::gtk {
namespace {

// The reserved empty file goes again when nothing arrives in it.
void on_failed(WebKitDownload* download, GError*, gpointer) {
    if (const gchar* destination = webkit_download_get_destination(download)) g_unlink(destination);
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer) {
    auto path = reserve_download_file(download_folder(), suggested ? suggested : "");
    if (!path) {
        webkit_download_cancel(download);
        return TRUE;
    }
    // The file is ours: we just created it empty to hold the name.
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, path.value().c_str());
    g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
    return TRUE;
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
    g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
}

}  // namespace

void save_downloads_to_download_folder(WebKitWebContext* context) {
    g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace host::gtk
