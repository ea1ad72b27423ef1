#include "host/gtk/data_store.h"

namespace host::gtk {
namespace {

std::string under(const gchar* base, const std::string& identifier) {
    gchar* folder = g_build_filename(base, identifier.c_str(), nullptr);
    std::string path = folder;
    g_free(folder);
    return path;
}

}  // namespace

WebKitWebsiteDataManager* persistent_data_manager(const std::string& identifier) {
    return webkit_website_data_manager_new("base-data-directory", under(g_get_user_data_dir(), identifier).c_str(),
                                           "base-cache-directory", under(g_get_user_cache_dir(), identifier).c_str(),
                                           nullptr);
}

std::vector<StorageFolder> local_storage_folders(WebKitWebsiteDataManager* manager) {
    std::vector<StorageFolder> folders{
        {StorageFolder::Kind::Data, webkit_website_data_manager_get_base_data_directory(manager)}};
    // Deprecated as a setting of its own, but it names where WebKitGTK writes
    // local storage, a database per origin; its per-origin storage folder
    // holds none of it. A folder WebKitGTK cannot make or write there leaves
    // the page's values in memory only, and it says so to no one.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    const gchar* local_storage = webkit_website_data_manager_get_local_storage_directory(manager);
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (local_storage) folders.push_back({StorageFolder::Kind::LocalStorage, local_storage});
    return folders;
}

WebKitWebContext* ephemeral_web_context() { return webkit_web_context_new_ephemeral(); }

}  // namespace host::gtk
