/*
 * Checks the context that build_app_context makes from the embedded asset table: its configuration
 * values, its single main window definition, the package information, the decoded window icon and
 * the asset table it keeps. The fixture builds a fresh context for each test, and each test reads
 * one part of it. The icon and asset tests also compare against the dist files from the testing
 * support, so the context and the built frontend must agree.
 */
#include <gtest/gtest.h>

#include "context/app_context.h"
#include "dist_files.h"
#include "host/serving.h"
#include "png_rgba.h"

namespace {

class AppContextTest : public ::testing::Test {
protected:
    // Built anew for every test from the embedded table, so no test can see a change made by
    // another.
    host::AppContext context = context::build_app_context(context::AssetTable::embedded());
};

TEST_F(AppContextTest, ConfigurationValues) {
    const auto& config = context.config;
    EXPECT_EQ(config.product_name, "PEXO Hostcraft");
    EXPECT_EQ(config.version, "1.0.0");
    EXPECT_EQ(config.identifier, "com.quillmereapps.hostcraft");
    EXPECT_EQ(config.frontend_dir, "../dist");
    EXPECT_EQ(config.bundle_icons, std::vector<std::string>{"icons/icon.icns"});
    EXPECT_FALSE(config.content_security_policy.has_value());
    EXPECT_TRUE(config.plugins.empty());
#ifndef PEXO_DEV_SERVER_BUILD
    EXPECT_FALSE(config.load_from_dev_server);
#endif

    const auto& dev = config.dev_server_url;
    EXPECT_EQ(dev.scheme, "http");
    // The host is checked only for being loopback, not for a particular spelling; streaming it
    // into the message shows which host failed.
    EXPECT_TRUE(dev.is_loopback()) << dev.host;
    EXPECT_EQ(dev.port, 1420);
    EXPECT_EQ(dev.path, "/");
}

TEST_F(AppContextTest, TheMainWindow) {
    ASSERT_EQ(context.config.windows.size(), 1u);
    const host::WindowDef& main = context.config.windows.front();
    EXPECT_EQ(main.label, "main");
    EXPECT_EQ(main.url, "index.html");
    EXPECT_EQ(main.title, "PEXO Hostcraft");
    EXPECT_EQ(main.width, 1450);
    EXPECT_EQ(main.height, 900);
    EXPECT_EQ(main.min_width, 960);
    EXPECT_EQ(main.min_height, 640);
    // All four must convert to false; the combined check does not say which one was set when it
    // fails.
    EXPECT_FALSE(main.max_width || main.max_height || main.x || main.y);
    EXPECT_EQ(main.background_color, (host::Rgba{17, 20, 25, 255}));
    EXPECT_FALSE(main.center || main.fullscreen || main.maximized || main.transparent);
    EXPECT_TRUE(main.resizable && main.maximizable && main.minimizable && main.closable);
    EXPECT_TRUE(main.decorations && main.shadow && main.visible && main.focus && main.focusable);
    EXPECT_FALSE(main.always_on_top || main.always_on_bottom || main.visible_on_all_workspaces);
    EXPECT_FALSE(main.content_protected || main.skip_taskbar);
    EXPECT_TRUE(main.drag_drop_enabled);
    EXPECT_FALSE(main.zoom_hotkeys_enabled || main.accept_first_mouse || main.incognito);
    EXPECT_FALSE(main.theme.has_value());
    EXPECT_FALSE(main.devtools.has_value());
}

TEST_F(AppContextTest, PackageInformation) {
    const auto& info = context.info;
    EXPECT_EQ(info.name, "PEXO Hostcraft");
    EXPECT_EQ(info.version.major, 1u);
    EXPECT_EQ(info.version.minor, 0u);
    EXPECT_EQ(info.version.patch, 0u);
    EXPECT_EQ(info.version.to_string(), "1.0.0");
    EXPECT_EQ(info.authors, "");
    EXPECT_EQ(info.description, "PEXO Hostcraft by Quillmere Apps");
    EXPECT_EQ(info.package_name, "pexo-hostcraft");
}

TEST_F(AppContextTest, TheIconIsThePagesIconDecodedAndNotCopied) {
    const auto& icon = context.default_window_icon;
    EXPECT_EQ(icon.width, 512u);
    EXPECT_EQ(icon.height, 512u);
    // 1048576 is 512 × 512 pixels at four bytes each, the RGBA layout; ASSERT stops here so later
    // comparisons never read beyond a shorter buffer.
    ASSERT_EQ(icon.size, 1048576u);
    // Equal pointers mean the context refers to the embedded icon's pixels rather than holding its
    // own copy.
    EXPECT_EQ(icon.pixels, context::embedded_icon().pixels);

    // The dist path of the icon file is found from its fixed start and its extension.
    const std::string path = testing_support::dist_path("/assets/app-icon-", ".png");
    const auto png = testing_support::dist_files().at(path);
    const auto decoded = tools::decode_png_rgba(png);
    ASSERT_EQ(decoded.pixels.size(), icon.size);
    // Decoding the PNG shipped in dist must give the embedded pixels byte for byte, which ties the
    // embedded icon to the page's own icon file.
    EXPECT_TRUE(std::equal(decoded.pixels.begin(), decoded.pixels.end(), icon.pixels));
}

TEST_F(AppContextTest, TheAssetsAreTheEmbeddedTable) {
    ASSERT_TRUE(context.assets);
    const auto files = testing_support::dist_files();
    // Same count as the dist folder, and serving "/" must give index.html's bytes, so the root
    // path maps to the index page.
    EXPECT_EQ(context.assets->iterate().size(), files.size());
    EXPECT_EQ(host::serve_asset(*context.assets, "/").body, files.at("/index.html"));
}

}  // namespace
