// The application menu as the shell asks the host for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/app_context.h"
#include "fake_host.h"
#include "shell/menu.h"
#include "shell/run.h"

namespace {

using host::MenuEntry;

constexpr shell::Product kProduct{"PEXO Hostcraft", "HC", "Hostcraft", "com.quillmereapps.hostcraft"};
// Each panel gives a name used in the item id and a title shown in the Window submenu.
constexpr shell::PanelDef kPanels[] = {{"looks", "Looks Panel"}, {"develop", "Developer Panel"}};

std::string role_name(host::MenuRole role) {
    // role_name indexes this table with the enum value, so its order has to follow MenuRole.
    static const char* const kNames[] = {"Services", "Hide",  "HideOthers", "ShowAll",  "Quit",
                                         "Undo",     "Redo",  "Cut",        "Copy",     "Paste",
                                         "SelectAll", "Minimize", "Zoom",   "Fullscreen", "CloseWindow"};
    return kNames[static_cast<int>(role)];
}

// One line per entry: "role Quit", "---", "about 'About X'", "span 'T' CmdOrCtrl+Shift+D".
std::vector<std::string> lines(const MenuEntry& submenu) {
    std::vector<std::string> out;
    for (const MenuEntry& entry : submenu.entries) {
        switch (entry.kind) {
            case MenuEntry::Kind::Standard: out.push_back("role " + role_name(entry.role)); break;
            case MenuEntry::Kind::Separator: out.push_back("---"); break;
            case MenuEntry::Kind::Custom:
                // Every custom item the shell builds is expected to be enabled.
                EXPECT_TRUE(entry.enabled) << entry.id;
                out.push_back(entry.id + " '" + entry.title + "'" +
                              (entry.accelerator ? " " + *entry.accelerator : ""));
                break;
            case MenuEntry::Kind::Submenu: out.push_back("submenu " + entry.title); break;
        }
    }
    return out;
}

host::MenuBar built(const shell::Product& product, const shell::Opts& opts) {
    fake::FakeApp app;
    auto bar = shell::build_menu(app, product, opts);
    EXPECT_TRUE(bar) << bar.error().message;
    // A failed build records the failure and returns an empty bar.
    return bar.ok() ? bar.value() : host::MenuBar{};
}

TEST(Menu, ThisProductsMenu) {
    host::MenuBar bar = built(kProduct, {});
    ASSERT_EQ(bar.submenus.size(), 4u);
    std::vector<std::string> titles;
    for (const auto& submenu : bar.submenus) {
        EXPECT_TRUE(submenu.enabled);
        titles.push_back(submenu.title);
    }
    // The first submenu is titled with the product name itself.
    EXPECT_EQ(titles, (std::vector<std::string>{"PEXO Hostcraft", "Edit", "Window", "Help"}));
    EXPECT_EQ(lines(bar.submenus[0]),
              (std::vector<std::string>{"about 'About PEXO Hostcraft'", "---", "role Services", "---",
                                        "role Hide", "role HideOthers", "role ShowAll", "---", "role Quit"}));
    EXPECT_EQ(lines(bar.submenus[1]),
              (std::vector<std::string>{"role Undo", "role Redo", "---", "role Cut", "role Copy", "role Paste",
                                        "role SelectAll"}));
    EXPECT_EQ(lines(bar.submenus[2]), (std::vector<std::string>{"role Minimize", "role Zoom", "role Fullscreen",
                                                                "---", "role CloseWindow"}));
    // The help item's title comes from help_title of the product name.
    EXPECT_EQ(lines(bar.submenus[3]),
              (std::vector<std::string>{"help 'Hostcraft Help'", "---", "site 'Quillmere Apps website'"}));
}

TEST(Menu, TheWindowSubmenuFollowsTheOptions) {
    // The Window submenu is always head, then the part set by the options, then tail.
    const std::vector<std::string> head{"role Minimize", "role Zoom", "role Fullscreen"};
    const std::vector<std::string> tail{"---", "role CloseWindow"};
    const std::string span = "span 'Span All Displays / Restore' CmdOrCtrl+Shift+D";
    struct Case {
        shell::Opts opts;
        std::vector<std::string> middle;
    } cases[] = {
        {{.panels = kPanels, .allow_span = false},
         {"detach-looks 'Looks Panel'", "detach-develop 'Developer Panel'"}},
        {{.panels = {}, .allow_span = true}, {"---", span}},
        {{.panels = kPanels, .allow_span = true},
         {"detach-looks 'Looks Panel'", "detach-develop 'Developer Panel'", "---", span}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), c.middle.begin(), c.middle.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(lines(built(kProduct, c.opts).submenus[2]), expected) << c.middle.size();
    }
}

TEST(Menu, HelpTitleDropsOnlyLeadingPrefixes) {
    // Only whole leading prefix words with their space are dropped, repeatedly and
    // case-sensitively: a doubled prefix goes entirely, one at the end stays and leaves a double
    // space, and one alone leaves " Help".
    const std::pair<const char*, const char*> cases[] = {
        {"PEXO Hostcraft", "Hostcraft Help"},
        {"PEXO PEXO Hostcraft", "Hostcraft Help"},
        {"Hostcraft PEXO ", "Hostcraft PEXO  Help"},
        {"PEXO ", " Help"},
        {"Hostcraft", "Hostcraft Help"},
        {"pexo Hostcraft", "pexo Hostcraft Help"},
        {"PEXOHostcraft", "PEXOHostcraft Help"},
    };
    for (const auto& [name, title] : cases) {
        EXPECT_EQ(shell::help_title(name), title) << name;
        const shell::Product product{name, "", "", ""};
        host::MenuBar bar = built(product, {});
        EXPECT_EQ(bar.submenus[0].title, name);
        // The about item is "About " plus the name, whatever the name holds.
        EXPECT_EQ(bar.submenus[0].entries[0].title, std::string("About ") + name);
        EXPECT_EQ(bar.submenus[3].entries[0].title, title);
    }
}

TEST(Menu, TheFirstHostErrorEndsTheBuild) {
    const shell::Opts opts{.panels = kPanels, .allow_span = true};
    // Each failing step is the host call's recorded name, and its error must be the one build_menu
    // returns.
    for (const char* failing : {"menu.submenu Help", "menu.custom site", "menu.custom about", "menu.submenu Edit",
                                "menu.custom detach-develop", "menu.append Window", "menu.menu_bar"}) {
        fake::FakeApp app;
        app.script.failing.insert(failing);
        auto bar = shell::build_menu(app, kProduct, opts);
        ASSERT_FALSE(bar) << failing;
        EXPECT_EQ(bar.error().message, std::string("injected failure: ") + failing);
        // Nothing is asked of the host after the failing step.
        const auto first = std::find_if(app.script.calls.begin(), app.script.calls.end(),
                                        [&](const std::string& call) { return call.starts_with(failing); });
        // The first recorded call with that name must be the last call of all, so nothing is asked
        // after the failure.
        EXPECT_EQ(first, app.script.calls.end() - 1) << failing;
    }
}

TEST(Menu, AnAcceleratorTheHostCannotReadIsAnError) {
    fake::FakeApp app;
    auto item = app.menus().custom("span", "Span", true, std::string("CmdOrCtrl+Hyper+D"));
    ASSERT_FALSE(item);
    // The item id is put before the parser's own message.
    EXPECT_EQ(item.error().message,
              "menu item \"span\": invalid accelerator \"CmdOrCtrl+Hyper+D\": \"Hyper\" is not a modifier");
}

class MenuDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(MenuDeathTest, AMenuThatCannotBeBuiltStopsTheStart) {
    // The host builds the menu before any window and gives up on its error.
    auto launch = [](host::AppSetup setup, host::AppContext) -> host::HostError {
        fake::FakeApp app(std::move(setup));
        app.script.failing.insert("menu.submenu Help");
        auto bar = app.build_menu();
        if (bar) return host::host_error("a menu was built");
        return bar.error();
    };
    shell::Startup startup{
        .builder = [launch] { return fake::fake_builder(launch); },
        .assets = context::AssetTable::embedded,
        .context_main = context::context_thread_main,
    };
    // run ends the process with code 101 and writes the host error after its launch message on
    // standard error, which the pattern matches.
    EXPECT_EXIT(shell::run(kProduct, {}, startup), ::testing::ExitedWithCode(101),
                "Failed to launch the PEXO application: injected failure: menu.submenu Help");
}

}  // namespace
