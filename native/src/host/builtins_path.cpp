/*
 * Registers the "path" builtins, which answer JSON values for path operations: normalizing,
 * splitting into folder, name and extension, joining, resolving, and mapping a named user folder
 * to its location. Each handler reads its arguments through on_path or on_paths, either one "path"
 * text or a "paths" list, so argument errors are answered before any path work. The work is
 * lexical and touches no files. The exceptions are resolve, which starts from the process's
 * current folder, and the named folders, which come from GLib's user-directory lookups.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glib.h>

#include "host/download_files.h"
#include "host/invoke.h"
#include "host/standard_builtins.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Lexical: "." and ".." are folded, repeated separators merged; the empty
// path is ".".
std::string normalized(const fs::path& path) {
    // lexically_normal keeps a trailing separator as an empty last element, so "a/./b/../c/"
    // becomes "a/c/", which is cut to "a/c". A lone "/" keeps its slash.
    std::string text = path.lexically_normal().generic_string();
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text.empty() ? "." : text;
}

// The path without its trailing separators ("/" stays "/").
fs::path trimmed(std::string text) {
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return fs::path(text);
}

// Reads the string array member `key`. An absent member and a non-array or an array with any
// non-string item give different errors. An empty array is accepted.
Result<std::vector<std::string>> text_list(const BuiltinCall& call, std::string_view key) {
    const auto wrong = [&] {
        return host_error(argument_error(call.command, key, "must be a list of strings"));
    };
    if (!call.args.is_object() || !call.args.contains(key)) {
        return host_error(argument_error(call.command, key, "is missing"));
    }
    const auto& list = call.args[std::string(key)];
    if (!list.is_array()) return wrong();
    std::vector<std::string> texts;
    for (const auto& item : list) {
        if (!item.is_string()) return wrong();
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// Calls `f` with the text member `key`; wraps its answer as JSON.
template <class F>
BuiltinHandler on_path(F f) {
    return [f](const BuiltinCall& call) -> Result<nlohmann::json> {
        auto path = text_member(call, "path");
        if (!path) return path.error();
        return f(path.value(), call);
    };
}

// Like on_path, but for the "paths" list, and `f` gets only the list, not the call.
template <class F>
BuiltinHandler on_paths(F f) {
    return [f](const BuiltinCall& call) -> Result<nlohmann::json> {
        auto paths = text_list(call, "paths");
        if (!paths) return paths.error();
        return f(paths.value());
    };
}

// Maps a folder name to a location, or to nothing for an unknown name. The app- names add the
// identifier under the XDG data, config or cache folder. The desktop folders answer nothing when
// the user's settings define none.
std::optional<std::string> named_folder(std::string_view name, const std::string& identifier) {
    const auto special = [](GUserDirectory which) -> std::optional<std::string> {
        const gchar* dir = g_get_user_special_dir(which);
        if (!dir) return std::nullopt;
        return std::string(dir);
    };
    const auto app = [&](const gchar* base) { return (fs::path(base) / identifier).string(); };
    if (name == "home") return g_get_home_dir();
    if (name == "temp") return g_get_tmp_dir();
    if (name == "data") return g_get_user_data_dir();
    if (name == "config") return g_get_user_config_dir();
    if (name == "cache") return g_get_user_cache_dir();
    if (name == "app-data") return app(g_get_user_data_dir());
    if (name == "app-config") return app(g_get_user_config_dir());
    if (name == "app-cache") return app(g_get_user_cache_dir());
    if (name == "download") return download_folder();
    if (name == "desktop") return special(G_USER_DIRECTORY_DESKTOP);
    if (name == "document") return special(G_USER_DIRECTORY_DOCUMENTS);
    if (name == "audio") return special(G_USER_DIRECTORY_MUSIC);
    if (name == "picture") return special(G_USER_DIRECTORY_PICTURES);
    if (name == "video") return special(G_USER_DIRECTORY_VIDEOS);
    if (name == "public") return special(G_USER_DIRECTORY_PUBLIC_SHARE);
    if (name == "template") return special(G_USER_DIRECTORY_TEMPLATES);
    return std::nullopt;
}

}  // namespace

void add_path_builtins(BuiltinCommands& builtins, std::string identifier) {
    builtins.add("path", "normalize", on_path([](const std::string& path, const BuiltinCall&) {
        return nlohmann::json(normalized(path));
    }));
    builtins.add("path", "is-absolute", on_path([](const std::string& path, const BuiltinCall&) {
        return nlohmann::json(fs::path(path).is_absolute());
    }));
    builtins.add("path", "dirname", on_path([](const std::string& path, const BuiltinCall&) {
        const fs::path whole = trimmed(path);
        // Example: "/usr/lib/" trims to "/usr/lib", whose parent is "/usr". "file" has no parent
        // and answers ".". "//" trims to "/" and answers "/".
        if (whole == "/") return nlohmann::json("/");
        const fs::path parent = whole.parent_path();
        return nlohmann::json(parent.empty() ? "." : normalized(parent));
    }));
    builtins.add("path", "basename", on_path([](const std::string& path, const BuiltinCall& call) {
        std::string name = trimmed(path).filename().string();
        if (call.args.contains("ext") && call.args["ext"].is_string()) {
            const std::string ext = call.args["ext"].get<std::string>();
            // The suffix is cut only when something is left before it: "b.txt" with ".txt" gives
            // "b", but ".txt" stays whole.
            if (name.size() > ext.size() && name.ends_with(ext)) name.resize(name.size() - ext.size());
        }
        return nlohmann::json(name);
    }));
    builtins.add("path", "extname", on_path([](const std::string& path, const BuiltinCall&) {
        const std::string name = trimmed(path).filename().string();
        // The last dot counts, and the answer carries no dot: "a.tar.gz" gives "gz".
        const auto dot = name.rfind('.');
        // A leading dot starts a hidden name, not an extension.
        return nlohmann::json(dot == std::string::npos || dot == 0 ? "" : name.substr(dot + 1));
    }));
    builtins.add("path", "join", on_paths([](const std::vector<std::string>& parts) {
        fs::path out;
        // The first part is taken whole, so it may be absolute, while later parts lose their root:
        // ["/a", "/b", "c"] gives "/a/b/c". An empty list, or one of empty parts only, normalizes
        // to ".".
        for (const auto& part : parts) out = out.empty() ? fs::path(part) : out / fs::path(part).relative_path();
        return nlohmann::json(normalized(out));
    }));
    builtins.add("path", "resolve", on_paths([](const std::vector<std::string>& parts) {
        // Example: from the current folder "/home/u", ["x", "/etc", "y"] gives "/etc/y". An empty
        // list answers the current folder itself.
        fs::path out = fs::current_path();
        for (const auto& part : parts) out /= part;  // an absolute part starts over
        return nlohmann::json(normalized(out));
    }));
    builtins.add("path", "resolve-directory",
                 [identifier = std::move(identifier)](const BuiltinCall& call) -> Result<nlohmann::json> {
                     auto name = text_member(call, "directory");
                     if (!name) return name.error();
                     auto folder = named_folder(name.value(), identifier);
                     // Both an unknown name and a desktop folder the user has not set end here.
                     if (!folder) return host_error("the folder \"" + name.value() + "\" is not known here");
                     fs::path out(*folder);
                     if (call.args.contains("path") && call.args["path"].is_string()) {
                         // The optional "path" loses its root, so "/notes" lands inside the folder
                         // instead of replacing it. A non-string "path" is ignored.
                         out /= fs::path(call.args["path"].get<std::string>()).relative_path();
                     }
                     return nlohmann::json(normalized(out));
                 });
}

}  // namespace host
