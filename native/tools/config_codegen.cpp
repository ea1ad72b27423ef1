#include "config_codegen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "host/permission_manifests.h"

namespace tools {
namespace {

using nlohmann::json;

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const json& member(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) {
        throw std::runtime_error(std::string("configuration: \"") + key + "\" is missing");
    }
    return object.at(key);
}

std::string text(const json& object, const char* key) {
    const json& value = member(object, key);
    if (!value.is_string()) throw std::runtime_error(std::string("configuration: \"") + key + "\" must be text");
    return value.get<std::string>();
}

std::string text_array(const json& object, const char* key) {
    const json& value = member(object, key);
    if (!value.is_array()) throw std::runtime_error(std::string("configuration: \"") + key + "\" must be a list");
    std::string out = "std::array<std::string_view, " + std::to_string(value.size()) + ">{";
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string()) throw std::runtime_error(std::string("configuration: \"") + key + "\" must hold text");
        out += (i ? ", " : "") + quoted(value[i].get<std::string>());
    }
    return out + "}";
}

std::string color(const std::string& hex) {
    auto digit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#' ||
        !std::all_of(hex.begin() + 1, hex.end(), digit)) {
        throw std::runtime_error("configuration: colour \"" + hex + "\" must be #rrggbb or #rrggbbaa");
    }
    auto channel = [&](std::size_t at) { return std::to_string(std::stoi(hex.substr(at, 2), nullptr, 16)); };
    const std::string alpha = hex.size() == 9 ? channel(7) : "255";
    return "host::Rgba{" + channel(1) + ", " + channel(3) + ", " + channel(5) + ", " + alpha + "}";
}

// One WindowDef field per known key; anything else is a typo worth failing on.
std::string window_statements(const json& window) {
    static const std::set<std::string> kText{"label", "url", "title"};
    static const std::set<std::string> kNumber{"width", "height"};
    static const std::set<std::string> kOptionalNumber{"min_width", "min_height", "max_width",
                                                       "max_height", "x", "y"};
    static const std::set<std::string> kFlag{
        "center", "resizable", "maximizable", "minimizable", "closable", "decorations",
        "shadow", "fullscreen", "maximized", "transparent", "visible", "focus", "focusable",
        "always_on_top", "always_on_bottom", "visible_on_all_workspaces", "content_protected",
        "skip_taskbar", "drag_drop_enabled", "zoom_hotkeys_enabled", "accept_first_mouse",
        "incognito"};
    if (!window.is_object()) throw std::runtime_error("configuration: a window must be an object");
    std::ostringstream out;
    out.precision(17);
    for (const auto& [key, value] : window.items()) {
        const std::string target = "        window." + key + " = ";
        auto wrong = [&key = key] {
            return std::runtime_error("configuration: window \"" + key + "\" has the wrong type");
        };
        if (kText.count(key)) {
            if (!value.is_string()) throw wrong();
            out << target << quoted(value.get<std::string>()) << ";\n";
        } else if (kNumber.count(key) || kOptionalNumber.count(key)) {
            if (!value.is_number()) throw wrong();
            out << target << value.get<double>() << ";\n";
        } else if (kFlag.count(key)) {
            if (!value.is_boolean()) throw wrong();
            out << target << (value.get<bool>() ? "true" : "false") << ";\n";
        } else if (key == "background_color") {
            if (!value.is_string()) throw wrong();
            out << target << color(value.get<std::string>()) << ";\n";
        } else if (key == "theme") {
            if (value != "light" && value != "dark") throw wrong();
            out << target << (value == "light" ? "host::Theme::Light" : "host::Theme::Dark") << ";\n";
        } else if (key == "devtools") {
            if (!value.is_boolean()) throw wrong();
            out << target << (value.get<bool>() ? "true" : "false") << ";\n";
        } else {
            throw std::runtime_error("configuration: unknown window setting \"" + key + "\"");
        }
    }
    return out.str();
}

// The capability resolved against the host's permission manifests: the host
// commands it allows and denies, so that start-up has nothing to resolve.
std::string capability_constants(const json& capability) {
    const json& local = member(capability, "local");
    if (!local.is_boolean()) throw std::runtime_error("capability: \"local\" must be true or false");
    const json& permissions = member(capability, "permissions");
    if (!permissions.is_array()) throw std::runtime_error("capability: \"permissions\" must be a list");
    std::vector<std::string> identifiers;
    for (const json& permission : permissions) {
        if (!permission.is_string()) throw std::runtime_error("capability: \"permissions\" must hold text");
        identifiers.push_back(permission.get<std::string>());
    }
    auto resolved = host::resolve_permissions(host::builtin_manifests(), identifiers);
    if (!resolved) throw std::runtime_error("capability: " + resolved.error().message);

    const auto commands = [](const char* name, const std::vector<host::HostCommand>& list) {
        std::string text = std::string("inline constexpr std::array<CommandName, ") +
                           std::to_string(list.size()) + "> " + name + "{{\n";
        for (const auto& command : list) {
            text += "    {" + quoted(command.group) + ", " + quoted(command.name) + "},\n";
        }
        return text + "}};\n";
    };
    std::ostringstream out;
    out << "inline constexpr bool kCapabilityLocal = " << (local.get<bool>() ? "true" : "false") << ";\n";
    out << "inline constexpr auto kCapabilityWindows = " << text_array(capability, "windows") << ";\n";
    const json no_webviews = {{"webviews", json::array()}};
    out << "inline constexpr auto kCapabilityWebviews = "
        << text_array(capability.contains("webviews") ? capability : no_webviews, "webviews") << ";\n\n";
    out << "// A host command by group and name.\n"
           "struct CommandName {\n    std::string_view group;\n    std::string_view name;\n};\n\n";
    out << commands("kCapabilityAllowed", resolved.value().allowed);
    out << commands("kCapabilityDenied", resolved.value().denied);
    return out.str();
}

}  // namespace

std::string app_config_header(const json& app, const json& capability, bool load_from_dev_server) {
    std::ostringstream out;
    out << "// Generated from native/config at build time. Do not edit.\n"
           "#pragma once\n\n"
           "#include <array>\n#include <string_view>\n#include <vector>\n\n"
           "#include \"host/window_def.h\"\n\n"
           "namespace generated {\n\n";
    const char* texts[][2] = {
        {"kProductName", "product_name"}, {"kVersion", "version"},
        {"kIdentifier", "identifier"},    {"kDescription", "description"},
        {"kAuthors", "authors"},          {"kPackageName", "package_name"},
        {"kMakerSite", "maker_site"},     {"kDevServerUrl", "dev_server_url"},
        {"kFrontendDir", "frontend_dir"},
    };
    for (const auto& [name, key] : texts) {
        out << "inline constexpr std::string_view " << name << " = " << quoted(text(app, key)) << ";\n";
    }
    out << "inline constexpr auto kBundleIcons = " << text_array(app, "bundle_icons") << ";\n";
    out << "inline constexpr bool kLoadFromDevServer = " << (load_from_dev_server ? "true" : "false")
        << ";\n\n";

    out << "inline std::vector<host::WindowDef> windows() {\n"
           "    std::vector<host::WindowDef> all;\n";
    const json& windows = member(app, "windows");
    if (!windows.is_array() || windows.empty()) throw std::runtime_error("configuration: \"windows\" must list at least one window");
    for (const json& window : windows) {
        out << "    {\n        host::WindowDef window;\n" << window_statements(window)
            << "        all.push_back(std::move(window));\n    }\n";
    }
    out << "    return all;\n}\n\n";

    out << capability_constants(capability) << "\n}  // namespace generated\n";
    return out.str();
}

}  // namespace tools
