#include "host/gtk/data_store.h"

namespace host::gtk {

WebKitWebContext* persistent_web_context(const std::string& identifier) {
    gchar* data = g_build_filename(g_get_user_data_dir(), identifier.c_str(), nullptr);
    gchar* cache = g_build_filename(g_get_user_cache_dir(), identifier.c_str(), nullptr);
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
        "base-data-directory", data, "base-cache-directory", cache, nullptr);
    g_free(data);
    g_free(cache);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    return context;
}

WebKitWebContext* ephemeral_web_context() { return webkit_web_context_new_ephemeral(); }

}  // namespace host::gtk
