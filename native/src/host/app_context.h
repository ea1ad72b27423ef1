#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/assets.h"
#include "host/permissions.h"
#include "host/semver.h"
#include "host/url.h"
#include "host/window_def.h"

namespace host {

struct AppConfig {
    std::string product_name;
    std::string version;
    std::string identifier;  // reverse-domain; also names the web-view data folders
    std::vector<WindowDef> windows;
    Url dev_server_url;
    bool load_from_dev_server = false;  // development builds only
    std::string frontend_dir;
    std::vector<std::string> bundle_icons;
    std::optional<std::string> content_security_policy;
    std::map<std::string, nlohmann::json> plugins;
};

struct AppInfo {
    std::string name;
    SemVer version;
    std::string authors;
    std::string description;
    std::string package_name;
};

// Raw pixels, 4 bytes a pixel (red, green, blue, alpha), rows top to bottom.
// Refers to data that lives as long as the process; never copied.
struct RgbaImage {
    const std::uint8_t* pixels = nullptr;
    std::size_t size = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Everything the host needs to build and run the application.
struct AppContext {
    AppConfig config;
    AppInfo info;
    RgbaImage default_window_icon;
    std::unique_ptr<AssetProvider> assets;
    PermissionAuthority authority;
};

}  // namespace host
