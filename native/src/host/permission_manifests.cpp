/*
 * Holds the built-in permission manifests, one per command group, each with default commands and
 * others. Turns permission identifiers into lists of allowed and denied host commands. An
 * identifier is group:default, group:allow-<command> or group:deny-<command>, or core:default,
 * which stands for the default sets named in the core list. resolve_permissions stops at the first
 * identifier it cannot read and returns its error. Otherwise each list holds each command at most
 * once, in the order first named. find_command maps "group:command" to its HostCommand when the
 * group holds that command.
 */
#include "host/permission_manifests.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

using Names = std::string_view;

// Each group's default set allows queries and harmless helpers; commands that
// change, create or close windows and web views are outside every default.

constexpr Names kApp[] = {
    "bundle-type", "host-version", "identifier", "name", "register-listener", "remove-listener",
    "supports-multiple-windows", "version",
};
// Commands of the group that no default set grants; they can be allowed only one by one, through
// allow-.
constexpr Names kAppOthers[] = {"default-window-icon", "hide", "set-theme", "show"};

constexpr Names kEvent[] = {"emit", "emit-to", "listen", "unlisten"};

constexpr Names kImage[] = {"from-bytes", "from-path", "new", "rgba", "size"};

constexpr Names kMenu[] = {
    "append", "create-default", "get", "insert", "is-checked", "is-enabled", "items", "new",
    "popup", "prepend", "remove", "remove-at", "set-accelerator", "set-as-app-menu",
    "set-as-help-menu-for-nsapp", "set-as-window-menu", "set-as-windows-menu-for-nsapp",
    "set-checked", "set-enabled", "set-icon", "set-text", "text",
};

constexpr Names kPath[] = {
    "basename", "dirname", "extname", "is-absolute", "join", "normalize", "resolve", "resolve-directory",
};

constexpr Names kResources[] = {"close"};

constexpr Names kTray[] = {
    "get-by-id", "new", "remove-by-id", "set-icon", "set-icon-as-template",
    "set-icon-with-as-template", "set-menu", "set-show-menu-on-left-click", "set-temp-dir-path",
    "set-title", "set-tooltip", "set-visible",
};

constexpr Names kWebview[] = {
    "get-all-webviews", "internal-toggle-devtools", "webview-position", "webview-size",
};
constexpr Names kWebviewOthers[] = {
    "clear-all-browsing-data", "create-webview", "create-webview-window", "print", "reparent",
    "set-webview-focus", "set-webview-position", "set-webview-size", "set-webview-zoom",
    "webview-close", "webview-hide", "webview-show",
};

constexpr Names kWindow[] = {
    "activity-name", "available-monitors", "current-monitor", "cursor-position", "get-all-windows",
    "inner-position", "inner-size", "internal-toggle-maximize", "is-always-on-top", "is-closable",
    "is-decorated", "is-enabled", "is-focused", "is-fullscreen", "is-maximizable", "is-maximized",
    "is-minimizable", "is-minimized", "is-resizable", "is-visible", "monitor-from-point",
    "outer-position", "outer-size", "primary-monitor", "scale-factor", "scene-identifier", "theme",
    "title",
};
constexpr Names kWindowOthers[] = {
    "center", "close", "create", "destroy", "hide", "maximize", "minimize",
    "request-user-attention", "set-always-on-top", "set-decorations", "set-enabled", "set-focus",
    "set-fullscreen", "set-icon", "set-max-size", "set-min-size", "set-position", "set-resizable",
    "set-size", "set-theme", "set-title", "show", "start-dragging", "toggle-maximize",
    "unmaximize", "unminimize",
};

// Groups given {} as others have every command in their default set. Group names here are unique,
// so the order of this list does not change what group() finds.
constexpr std::array kGroups{
    GroupManifest{"app", kApp, kAppOthers},
    GroupManifest{"event", kEvent, {}},
    GroupManifest{"image", kImage, {}},
    GroupManifest{"menu", kMenu, {}},
    GroupManifest{"path", kPath, {}},
    GroupManifest{"resources", kResources, {}},
    GroupManifest{"tray", kTray, {}},
    GroupManifest{"webview", kWebview, kWebviewOthers},
    GroupManifest{"window", kWindow, kWindowOthers},
};

// Each entry names a group's default set. An entry naming no group of the manifests would make
// core:default fail as unknown.
constexpr Names kCoreDefault[] = {
    "path:default", "event:default", "window:default", "webview:default", "app:default",
    "image:default", "resources:default", "menu:default", "tray:default",
};

bool contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <class T>
void add_once(std::vector<T>& list, T item) {
    // The search keeps the first position of a duplicate. For example, naming window:default twice
    // adds nothing the second time.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

struct Resolver {
    const PermissionManifests& manifests;
    ResolvedPermissions out;

    // Splits at the first colon: "window:allow-close" gives the group "window" and the rest
    // "allow-close", which adds window/close to allowed.
    Result<void> add(std::string_view identifier) {
        const auto unknown = [&] {
            return host_error("unknown permission \"" + std::string(identifier) + "\"");
        };
        const auto colon = identifier.find(':');
        if (colon == std::string_view::npos) return unknown();
        const std::string_view group_name = identifier.substr(0, colon);
        const std::string_view rest = identifier.substr(colon + 1);
        // core:default calls add once for each core set. With the built-in sets, which name groups
        // rather than core, the recursion goes only one level deep.
        if (group_name == "core") {
            if (rest != "default") return unknown();
            for (std::string_view set : manifests.core_default) {
                if (auto added = add(set); !added) return added;
            }
            return {};
        }
        const GroupManifest* group = manifests.group(group_name);
        if (!group) return unknown();
        // A default set is only ever added to allowed, never to denied.
        if (rest == "default") {
            for (std::string_view command : group->defaults) {
                add_once(out.allowed, HostCommand{std::string(group_name), std::string(command)});
            }
            return {};
        }
        // allow- is tried before deny-. The command after the prefix must be one the group holds,
        // in its defaults or its others. So window:deny-close is accepted, while window:deny-fly
        // is unknown.
        for (auto [prefix, list] : {std::pair{std::string_view("allow-"), &out.allowed},
                                    std::pair{std::string_view("deny-"), &out.denied}}) {
            if (rest.starts_with(prefix) && group->holds(rest.substr(prefix.size()))) {
                add_once(*list, HostCommand{std::string(group_name), std::string(rest.substr(prefix.size()))});
                return {};
            }
        }
        // Anything else after the colon, such as window:close with no prefix, is unknown.
        return unknown();
    }
};

}  // namespace

bool GroupManifest::holds(std::string_view command) const {
    return contains(defaults, command) || contains(others, command);
}

const GroupManifest* PermissionManifests::group(std::string_view name) const {
    auto found = std::find_if(groups.begin(), groups.end(),
                              [&](const GroupManifest& g) { return g.group == name; });
    return found == groups.end() ? nullptr : &*found;
}

// A name without a colon, of an unknown group, or of a command the group does not list gives no
// command.
std::optional<HostCommand> PermissionManifests::find_command(std::string_view name) const {
    const auto colon = name.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const GroupManifest* manifest = group(name.substr(0, colon));
    const std::string_view command = name.substr(colon + 1);
    if (!manifest || !manifest->holds(command)) return std::nullopt;
    return HostCommand{std::string(manifest->group), std::string(command)};
}

const PermissionManifests& builtin_manifests() {
    // Built once, on first use, and returned by reference for the rest of the program.
    static const PermissionManifests manifests{kGroups, kCoreDefault};
    return manifests;
}

Result<ResolvedPermissions> resolve_permissions(const PermissionManifests& manifests,
                                                std::span<const std::string> identifiers) {
    // A command named by both allow- and deny- ends up in both lists; this function does not
    // decide which of them wins.
    Resolver resolver{manifests, {}};
    for (const std::string& identifier : identifiers) {
        if (auto added = resolver.add(identifier); !added) return added.error();
    }
    return std::move(resolver.out);
}

}  // namespace host
