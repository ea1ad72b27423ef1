/*
 * Assembles the host's application context from the generated build constants and an embedded
 * asset table: configuration, app info, default window icon, asset provider and permission
 * authority. Constants that must parse go through take, so a malformed constant ends the build
 * with std::runtime_error instead of yielding a half-filled context. The capability set gives each
 * allowed or denied command one grant that carries the build's origin and its own freshly compiled
 * window and web-view patterns.
 */
#include "context/app_context.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated/app_config.h"

namespace context {
namespace {

template <class T>
T take(host::Result<T> result) {
    // Unwraps a host result; on error it throws std::runtime_error carrying the host error's
    // message, so callers see either a value or an exception.
    if (!result) throw std::runtime_error(result.error().message);
    return std::move(result).value();
}

template <std::size_t N>
std::vector<host::LabelPattern> compiled(const std::array<std::string_view, N>& patterns) {
    std::vector<host::LabelPattern> out;
    // A pattern that fails to compile throws from take, so no partial pattern list is ever
    // returned.
    for (std::string_view pattern : patterns) out.push_back(take(host::LabelPattern::compile(pattern)));
    return out;
}

// Every grant gets its own freshly compiled window and web-view patterns.
host::CommandGrant capability_grant() {
    host::CommandGrant grant;
    grant.origin = generated::kCapabilityLocal ? host::PageOrigin::Local : host::PageOrigin::Remote;
    grant.windows = compiled(generated::kCapabilityWindows);
    grant.webviews = compiled(generated::kCapabilityWebviews);
    return grant;
}

template <std::size_t N>
void enter(std::map<host::HostCommand, std::vector<host::CommandGrant>>& map,
           const std::array<generated::CommandName, N>& commands) {
    for (const auto& [group, name] : commands) {
        // Assignment through operator[] replaces any earlier entry, so a command listed twice
        // still ends with a single one-grant list.
        map[host::HostCommand{std::string(group), std::string(name)}] = {capability_grant()};
    }
}

// The capability as the build resolved it.
host::CapabilitySet capability_set() {
    host::CapabilitySet set;
    enter(set.allowed, generated::kCapabilityAllowed);
    enter(set.denied, generated::kCapabilityDenied);
    set.app_commands_governed = false;
    return set;
}

}  // namespace

host::AppContext build_app_context(AssetTable assets) {
    host::AppConfig config;
    config.product_name = std::string(generated::kProductName);
    config.version = std::string(generated::kVersion);
    config.identifier = std::string(generated::kIdentifier);
    config.windows = generated::windows();
    // The dev-server address is parsed even when the build does not load from it, so a malformed
    // one throws either way.
    config.dev_server_url = take(host::Url::parse(generated::kDevServerUrl));
    config.load_from_dev_server = generated::kLoadFromDevServer;
    config.frontend_dir = std::string(generated::kFrontendDir);
    config.bundle_icons.assign(generated::kBundleIcons.begin(), generated::kBundleIcons.end());

    // Boxed as the host's AssetProvider and moved into the context below; the table itself is not
    // used again here.
    auto provider = std::make_unique<AssetTable>(std::move(assets));

    host::AppInfo info;
    info.name = std::string(generated::kProductName);
    // config.version keeps the text, info.version the parsed SemVer; a version string that is not
    // SemVer throws.
    info.version = take(host::SemVer::parse(generated::kVersion));
    info.authors = std::string(generated::kAuthors);
    info.description = std::string(generated::kDescription);
    info.package_name = std::string(generated::kPackageName);

    const EmbeddedIcon icon = embedded_icon();
    host::PermissionAuthority authority(host::builtin_manifests(), capability_set());

    host::AppContext context;
    context.config = std::move(config);
    context.info = std::move(info);
    // Only the icon's pixel pointer and sizes are copied into the RgbaImage, never the pixel data.
    context.default_window_icon = {icon.pixels, icon.size, icon.width, icon.height};
    context.assets = std::move(provider);
    context.authority = std::move(authority);
    return context;
}

// Exceptions from build_app_context pass straight out of the thread body.
host::AppContext context_thread_main(AssetTable assets) {
    return build_app_context(std::move(assets));
}

}  // namespace context
