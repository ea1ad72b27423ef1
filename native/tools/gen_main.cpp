// Build-time generator: turns the built page (dist/) and native/config/ into
// sources: the asset table (brotli bodies), the window icon's raw pixels and
// the configuration constants.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "brotli_pack.h"
#include "config_codegen.h"
#include "png_rgba.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

nlohmann::json read_json(const fs::path& path) {
    auto bytes = read_file(path);
    try {
        return nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

void write_file(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    write_file(path, std::string(bytes.begin(), bytes.end()));
}

struct Packed {
    std::string path;  // "/index.html"
    std::size_t file_size;
    std::vector<std::uint8_t> body;
};

std::vector<Packed> pack_dist(const fs::path& dist) {
    if (!fs::is_regular_file(dist / "index.html")) {
        throw std::runtime_error("the built page is missing: " + (dist / "index.html").string() +
                                 " does not exist (run the page build first)");
    }
    std::vector<Packed> packed;
    for (const auto& entry : fs::recursive_directory_iterator(dist)) {
        if (!entry.is_regular_file()) continue;
        auto bytes = read_file(entry.path());
        packed.push_back({"/" + fs::relative(entry.path(), dist).generic_string(), bytes.size(),
                          tools::brotli_compress(bytes)});
    }
    std::sort(packed.begin(), packed.end(), [](auto& a, auto& b) { return a.path < b.path; });
    return packed;
}

fs::path find_icon(const fs::path& dist) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dist / "assets")) {
        auto name = entry.path().filename().string();
        if (name.starts_with("app-icon-") && name.ends_with(".png")) found.push_back(entry.path());
    }
    if (found.size() != 1) {
        throw std::runtime_error("expected exactly one assets/app-icon-*.png in the built page, found " +
                                 std::to_string(found.size()));
    }
    return found.front();
}

std::string quoted_path(const fs::path& path) {
    std::string out = "\"";
    for (char c : path.string()) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string assembly(std::size_t asset_count, const fs::path& data_dir) {
    std::ostringstream out;
    out << "/* Generated at build time. Do not edit. */\n"
           "    .section .rodata.pexo_embedded,\"a\"\n";
    auto blob = [&](const std::string& symbol, const fs::path& file) {
        out << "    .balign 16\n    .globl " << symbol << "\n    .hidden " << symbol << "\n"
            << symbol << ":\n    .incbin " << quoted_path(file) << "\n";
    };
    for (std::size_t i = 0; i < asset_count; ++i) {
        blob("pexo_asset_" + std::to_string(i), data_dir / (std::to_string(i) + ".br"));
    }
    blob("pexo_icon_rgba", data_dir / "icon.rgba");
    out << "    .section .note.GNU-stack,\"\",@progbits\n";
    return out.str();
}

std::string table_source(const std::vector<Packed>& assets, const tools::RgbaPixels& icon) {
    std::ostringstream out;
    out << "// Generated at build time. Do not edit.\n"
           "#include \"context/embedded_data.h\"\n\n"
           "extern \"C\" {\n";
    for (std::size_t i = 0; i < assets.size(); ++i) {
        out << "extern const std::uint8_t pexo_asset_" << i << "[];\n";
    }
    out << "extern const std::uint8_t pexo_icon_rgba[];\n}\n\nnamespace context {\nnamespace {\n\n"
           "const EmbeddedAsset kAssets[] = {\n";
    for (std::size_t i = 0; i < assets.size(); ++i) {
        std::string path;
        for (char c : assets[i].path) {
            if (c == '"' || c == '\\') path += '\\';
            path += c;
        }
        out << "    {\"" << path << "\", pexo_asset_" << i << ", " << assets[i].body.size() << ", "
            << assets[i].file_size << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
           "std::span<const EmbeddedAsset> embedded_assets() { return kAssets; }\n\n"
           "EmbeddedIcon embedded_icon() {\n    return {pexo_icon_rgba, "
        << icon.pixels.size() << ", " << icon.width << ", " << icon.height
        << "};\n}\n\n}  // namespace context\n";
    return out.str();
}

int generate(const fs::path& native_dir, const fs::path& out_dir, bool dev_server) {
    const fs::path config_dir = native_dir / "config";
    const auto app = read_json(config_dir / "app.json");
    const auto capability = read_json(config_dir / "capabilities" / "default.json");
    if (!app.contains("frontend_dir") || !app["frontend_dir"].is_string()) {
        throw std::runtime_error("configuration: \"frontend_dir\" is missing");
    }
    const fs::path dist = (native_dir / app["frontend_dir"].get<std::string>()).lexically_normal();

    const auto assets = pack_dist(dist);
    const auto icon = tools::decode_png_rgba(read_file(find_icon(dist)));
    if (icon.width != 512 || icon.height != 512) {
        throw std::runtime_error("the application icon must be 512 x 512, it is " +
                                 std::to_string(icon.width) + " x " + std::to_string(icon.height));
    }

    const fs::path data_dir = fs::absolute(out_dir / "data");
    fs::create_directories(data_dir);
    for (std::size_t i = 0; i < assets.size(); ++i) {
        write_file(data_dir / (std::to_string(i) + ".br"), assets[i].body);
    }
    write_file(data_dir / "icon.rgba", icon.pixels);
    write_file(out_dir / "embedded_data.S", assembly(assets.size(), data_dir));
    write_file(out_dir / "embedded_assets.cpp", table_source(assets, icon));
    write_file(out_dir / "generated" / "app_config.h",
                     tools::app_config_header(app, capability, dev_server));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--dev-server")) {
        std::cerr << "usage: " << argv[0] << " NATIVE_DIR OUT_DIR [--dev-server]\n";
        return 2;
    }
    try {
        return generate(argv[1], argv[2], argc == 4);
    } catch (const std::exception& error) {
        std::cerr << "pexo-gen: " << error.what() << "\n";
        return 1;
    }
}
