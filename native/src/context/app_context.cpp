#include "context/app_context.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "generated/app_config.h"

namespace context {
namespace {

template <class T>
T take(host::Result<T> result) {
    if (!result) throw std::runtime_error(result.error().message);
    return std::move(result).value();
}

}  // namespace

host::AppContext build_app_context(AssetTable assets) {
    host::AppConfig config;
    config.product_name = std::string(generated::kProductName);
    config.version = std::string(generated::kVersion);
    config.identifier = std::string(generated::kIdentifier);
    config.windows = generated::windows();
    config.dev_server_url = take(host::Url::parse(generated::kDevServerUrl));
    config.load_from_dev_server = generated::kLoadFromDevServer;
    config.frontend_dir = std::string(generated::kFrontendDir);
    config.bundle_icons.assign(generated::kBundleIcons.begin(), generated::kBundleIcons.end());

    auto provider = std::make_unique<AssetTable>(std::move(assets));

    host::AppInfo info;
    info.name = std::string(generated::kProductName);
    info.version = take(host::SemVer::parse(generated::kVersion));
    info.authors = std::string(generated::kAuthors);
    info.description = std::string(generated::kDescription);
    info.package_name = std::string(generated::kPackageName);

    const EmbeddedIcon icon = embedded_icon();

    host::AppContext context;
    context.config = std::move(config);
    context.info = std::move(info);
    context.default_window_icon = {icon.pixels, icon.size, icon.width, icon.height};
    context.assets = std::move(provider);
    return context;
}

host::AppContext context_thread_main(AssetTable assets) {
    return build_app_context(std::move(assets));
}

}  // namespace context
