#include "host/gtk/data_store.h"

namespace host::gtk {

std::string data_folder(const std::string& identifier) {
    gchar* folder = g_build_filename(g_get_user_data_dir(), identifier.c_str(), nullptr);
    std::string path = folder;
    g_free(folder);
    return path;
}

WebKitWebContext* persistent_web_context(const std::string& identifier) {
    gchar* cache = g_build_filename(g_get_user_cache_dir(), identifier.c_str(), nullptr);
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
        "base-data-directory", data_folder(identifier).c_str(), "base-cache-directory", cache, nullptr);
    g_free(cache);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    return context;
}

WebKitWebContext* ephemeral_web_context() { return webkit_web_context_new_ephemeral(); }

}  // namespace host::gtk
