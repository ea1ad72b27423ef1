// The platform-neutral pieces of the host layer.
#include <gtest/gtest.h>

#include "host/accelerator.h"
#include "host/managed_states.h"
#include "host/menu.h"
#include "host/names.h"
#include "host/permissions.h"
#include "host/semver.h"
#include "host/url.h"

namespace {

TEST(Url, ParsesAbsoluteAddresses) {
    auto url = host::Url::parse("HTTP://127.0.0.1:1420/");
    ASSERT_TRUE(url) << url.error().message;
    // The scheme is lowercased while host and path are kept.
    EXPECT_EQ(url.value().scheme, "http");
    EXPECT_EQ(url.value().host, "127.0.0.1");
    EXPECT_EQ(url.value().port, 1420);
    EXPECT_EQ(url.value().path, "/");
    EXPECT_TRUE(url.value().is_loopback());
    // to_string rebuilds the address from its parts with the lowercased scheme.
    EXPECT_EQ(url.value().to_string(), "http://127.0.0.1:1420/");

    auto full = host::Url::parse("https://www.quillmereapps.com/a/b?q=1#top");
    ASSERT_TRUE(full);
    EXPECT_EQ(full.value().path, "/a/b");
    EXPECT_EQ(full.value().query, "q=1");
    EXPECT_EQ(full.value().fragment, "top");
    // No port written means an empty optional, not a scheme default.
    EXPECT_FALSE(full.value().port.has_value());
    EXPECT_FALSE(full.value().is_loopback());
    // A bracketed IPv6 host is accepted and a missing path becomes "/".
    EXPECT_EQ(host::Url::parse("http://[::1]:1420").value().path, "/");
}

TEST(Url, RejectsWhatIsNotAnAbsoluteAddress) {
    for (const char* text : {"", "127.0.0.1:1420", "://x", "1http://x", "http://", "http://a b/",
                             "http://x:99999/", "http://x:/", "http://x:1a/", "http://u@x/", "http://x/a b"}) {
        EXPECT_FALSE(host::Url::parse(text)) << text;
    }
}

TEST(SemVer, ParsesVersions) {
    auto v = host::SemVer::parse("1.0.0");
    ASSERT_TRUE(v);
    EXPECT_EQ(v.value().major, 1u);
    EXPECT_EQ(v.value().minor, 0u);
    EXPECT_EQ(v.value().patch, 0u);
    auto pre = host::SemVer::parse("2.10.3-rc.1+build.5");
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre.value().pre, "rc.1");
    EXPECT_EQ(pre.value().build, "build.5");
    EXPECT_EQ(pre.value().to_string(), "2.10.3-rc.1+build.5");
    // Leading zeros, a missing part, an empty pre-release or build, an empty identifier inside
    // one, a sign, and a number too big to hold are all refused.
    for (const char* bad : {"", "1", "1.0", "1.0.0.0", "01.0.0", "1.0.x", "1.0.0-", "1.0.0+", "1..0", "-1.0.0",
                            "1.0.0-a..b", "99999999999999999999.0.0"}) {
        EXPECT_FALSE(host::SemVer::parse(bad)) << bad;
    }
}

TEST(Names, EventNamesAndLabels) {
    for (const char* good : {"pexo-menu", "pexo-panel-closed", "a/b:c_d", "Ünïcödé", "名前", "x9"}) {
        EXPECT_TRUE(host::is_valid_event_name(good)) << good;
    }
    // Emoji and bytes that are not valid UTF-8 are refused, though letters beyond ASCII pass.
    for (const char* bad : {"", "pexo menu", "pexo.menu", "a*b", "emoji😀", "\xFF"}) {
        EXPECT_FALSE(host::is_valid_event_name(bad)) << bad;
    }
    // Labels allow a trailing dash but not a space.
    EXPECT_TRUE(host::is_valid_window_label("panel-"));
    EXPECT_FALSE(host::is_valid_window_label("panel one"));
}

TEST(LabelPattern, MatchesWholeLabelsCaseSensitively) {
    auto main = host::LabelPattern::compile("main").value();
    auto panels = host::LabelPattern::compile("panel-*").value();
    // A star matches any run of characters, the empty run too, so "panel-" matches "panel-*";
    // matching covers the whole label and is case-sensitive.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"main", true, false},     {"Main", false, false},    {"main1", false, false},
        {"panel-", false, true},   {"panel-looks", false, true}, {"panel", false, false},
        {"panels", false, false},  {"xpanel-a", false, false},
    };
    for (const auto& [label, is_main, is_panel] : cases) {
        EXPECT_EQ(main.matches(label), is_main) << label;
        EXPECT_EQ(panels.matches(label), is_panel) << label;
    }
    EXPECT_TRUE(host::LabelPattern::compile("a*b*c").value().matches("aXXbYc"));
    // Stars keep the order of the literal parts, so "b" must come before "c".
    EXPECT_FALSE(host::LabelPattern::compile("a*b*c").value().matches("aXXcYb"));
    // An empty pattern does not compile.
    EXPECT_FALSE(host::LabelPattern::compile(""));
}

TEST(ManagedStates, OneValuePerTypeLookedUpByType) {
    struct Counter { int value; };
    struct Other { int value; };
    host::ManagedStates states;
    EXPECT_TRUE(states.manage<Counter>(Counter{1}));
    // A second manage of the same type fails and keeps the first value.
    EXPECT_FALSE(states.manage<Counter>(Counter{2}));
    EXPECT_EQ(states.get<Counter>()->value, 1);
    // A type never managed yields nullptr.
    EXPECT_EQ(states.get<Other>(), nullptr);
}

TEST(MenuModel, RefusesWhatCannotBeShown) {
    host::ModelMenuFactory factory;
    for (const char* good : {"CmdOrCtrl+Shift+D", "Ctrl+Q", "F11", "Alt+Enter", "Shift+Plus", "CmdOrCtrl+,"}) {
        EXPECT_TRUE(factory.custom("x", "X", true, std::string(good))) << good;
    }
    for (const char* bad : {"", "Shift+", "D+Shift", "Hyper+D", "F25", "F0", "CmdOrCtrl++"}) {
        // custom checks the accelerator, so a bad one fails the item.
        EXPECT_FALSE(factory.custom("x", "X", true, std::string(bad))) << bad;
    }
    auto item = factory.custom("about", "About", true, std::nullopt).value();
    // Only a submenu can take entries, and a menu bar takes only submenus.
    EXPECT_FALSE(factory.append(item, factory.separator().value()));
    EXPECT_FALSE(factory.menu_bar({item}));

    auto sub = factory.submenu("Help", true, {item}).value();
    ASSERT_TRUE(factory.append(sub, factory.standard(host::MenuRole::Quit).value()));
    auto bar = factory.menu_bar({sub});
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar.value().submenus[0].entries.size(), 2u);
    EXPECT_EQ(bar.value().submenus[0].entries[0].id, "about");
    EXPECT_EQ(bar.value().submenus[0].entries[1].role, host::MenuRole::Quit);
}

// "primary shift D": the modifiers set, then the key.
std::string describe(const host::Accelerator& a) {
    // describe indexes this table with the enum value of the named key, so its order has to follow
    // that enum, with the first slot empty.
    static const char* const kNamed[] = {"",     "Space", "Tab",    "Enter",    "Escape", "Backspace",
                                         "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
                                         "Up",   "Down",  "Left",   "Right"};
    std::string out;
    // Modifiers are written in this fixed order whatever order the text used.
    for (auto [set, name] : {std::pair{a.primary, "primary"}, {a.command, "command"}, {a.control, "control"},
                             {a.alt, "alt"}, {a.alt_graph, "altgr"}, {a.shift, "shift"}}) {
        if (set) out += std::string(name) + " ";
    }
    // A character key wins over a function key, which wins over a named key.
    if (a.character) return out + a.character;
    if (a.function_key) return out + "F" + std::to_string(a.function_key);
    return out + kNamed[static_cast<int>(a.named)];
}

TEST(Accelerator, ReadsTheHostNotation) {
    // Names are read without case, and the aliases meet: CommandOrControl to primary, Super and
    // Cmd to command, Option to alt, Esc to Escape, Return to Enter, Plus to the character "+".
    const std::pair<const char*, const char*> cases[] = {
        {"CmdOrCtrl+Shift+D", "primary shift D"},
        {"cmdorctrl+SHIFT+d", "primary shift D"},
        {"CommandOrControl+Q", "primary Q"},
        {"Ctrl+Alt+Delete", "control alt Delete"},
        {"Super+Esc", "command Escape"},
        {"Cmd+Option+Return", "command alt Enter"},
        {"AltGr+PageDown", "altgr PageDown"},
        {"F11", "F11"},
        {"f24", "F24"},
        {"Shift+Plus", "shift +"},
        {"CmdOrCtrl+,", "primary ,"},
        {"Space", "Space"},
    };
    for (const auto& [text, expected] : cases) {
        auto parsed = host::parse_accelerator(text);
        ASSERT_TRUE(parsed) << text << ": " << parsed.error().message;
        EXPECT_EQ(describe(parsed.value()), expected) << text;
    }
}

TEST(Accelerator, SaysWhatIsWrong) {
    // The last part is the key and every earlier part must be a modifier; "CmdOrCtrl++" splits
    // into "CmdOrCtrl", "" and "", so the empty middle part is named; function keys run 1 to 24
    // with no leading zero.
    const std::pair<const char*, const char*> cases[] = {
        {"", "invalid accelerator \"\": it names no key"},
        {"Shift+", "invalid accelerator \"Shift+\": it names no key"},
        {"D+Shift", "invalid accelerator \"D+Shift\": \"D\" is not a modifier"},
        {"Hyper+D", "invalid accelerator \"Hyper+D\": \"Hyper\" is not a modifier"},
        {"CmdOrCtrl++", "invalid accelerator \"CmdOrCtrl++\": \"\" is not a modifier"},
        {"Shift", "invalid accelerator \"Shift\": \"Shift\" is not a key"},
        {"F25", "invalid accelerator \"F25\": \"F25\" is not a key"},
        {"F0", "invalid accelerator \"F0\": \"F0\" is not a key"},
        {"F011", "invalid accelerator \"F011\": \"F011\" is not a key"},
        {"Ctrl+\xC3\xA9", "invalid accelerator \"Ctrl+\xC3\xA9\": \"\xC3\xA9\" is not a key"},
    };
    for (const auto& [text, message] : cases) {
        auto parsed = host::parse_accelerator(text);
        ASSERT_FALSE(parsed) << text;
        EXPECT_EQ(parsed.error().message, message);
    }
}

TEST(MenuModel, LeftOutRolesTakeTheirSurplusSeparatorsWithThem) {
    using host::MenuRole;
    host::ModelMenuFactory f;
    auto role = [&](MenuRole r) { return f.standard(r).value(); };
    auto sep = [&] { return f.separator().value(); };
    auto item = [&](const char* id) { return f.custom(id, id, true, std::nullopt).value(); };
    // Separators show as "-", standard roles as "r" because they carry no id, and custom items as
    // their id.
    auto shown = [](const std::vector<host::MenuEntry>& entries) {
        std::string out;
        auto kept = [](MenuRole r) {
            // Services, HideOthers and ShowAll are left out, as a platform without them would do.
            return r != MenuRole::Services && r != MenuRole::HideOthers && r != MenuRole::ShowAll;
        };
        for (const host::MenuEntry* e : host::shown_entries(entries, kept)) {
            out += e->kind == host::MenuEntry::Kind::Separator ? "-" : e->id.empty() ? "r" : e->id;
        }
        return out;
    };
    // Trace: a, -, Services gone, -, Hide, two roles gone, -, Quit; the two separators meeting
    // after the dropped role collapse to one, giving "a-r-r".
    EXPECT_EQ(shown({item("a"), sep(), role(MenuRole::Services), sep(), role(MenuRole::Hide),
                     role(MenuRole::HideOthers), role(MenuRole::ShowAll), sep(), role(MenuRole::Quit)}),
              "a-r-r");
    // Leading and trailing separators go and doubled ones collapse, giving "b-c".
    EXPECT_EQ(shown({sep(), role(MenuRole::Services), sep(), item("b"), sep(), sep(), item("c"), sep()}), "b-c");
    // When every role is left out the lone separator has nothing to part and goes too.
    EXPECT_EQ(shown({role(MenuRole::Services), sep(), role(MenuRole::ShowAll)}), "");
    EXPECT_EQ(shown({item("x"), sep(), role(MenuRole::HideOthers)}), "x");
}

}  // namespace
