#include "host/menu.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace host {
namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

template <std::size_t N>
bool one_of(std::string_view token, const std::array<std::string_view, N>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return equals_ignoring_case(token, name); });
}

bool is_modifier(std::string_view token) {
    static constexpr std::array<std::string_view, 12> kModifiers{
        "CmdOrCtrl", "CommandOrControl", "Cmd",    "Command", "Super", "Meta",
        "Ctrl",      "Control",          "Alt",    "Option",  "AltGr", "Shift"};
    return one_of(token, kModifiers);
}

bool is_key(std::string_view token) {
    static constexpr std::array<std::string_view, 18> kNamed{
        "Space", "Tab",    "Enter",    "Return", "Escape", "Esc",  "Backspace", "Delete", "Insert",
        "Home",  "End",    "PageUp",   "PageDown", "Up",   "Down", "Left",      "Right",  "Plus"};
    if (token.size() == 1) return std::isgraph(static_cast<unsigned char>(token.front())) != 0;
    if (one_of(token, kNamed)) return true;
    if ((token.front() == 'F' || token.front() == 'f') && token.size() <= 3) {
        auto digits = token.substr(1);
        if (!std::all_of(digits.begin(), digits.end(),
                         [](unsigned char c) { return std::isdigit(c); }) ||
            digits.front() == '0') {
            return false;
        }
        int number = std::stoi(std::string(digits));
        return number >= 1 && number <= 24;
    }
    return false;
}

}  // namespace

bool is_valid_accelerator(std::string_view accelerator) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (true) {
        auto plus = accelerator.find('+', start);
        tokens.push_back(accelerator.substr(start, plus - start));
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    if (!is_key(tokens.back())) return false;
    return std::all_of(tokens.begin(), tokens.end() - 1, is_modifier);
}

Result<MenuEntry> ModelMenuFactory::standard(MenuRole role) {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Standard;
    entry.role = role;
    return entry;
}

Result<MenuEntry> ModelMenuFactory::separator() {
    return MenuEntry{};
}

Result<MenuEntry> ModelMenuFactory::custom(std::string id, std::string title, bool enabled,
                                           std::optional<std::string> accelerator) {
    if (accelerator && !is_valid_accelerator(*accelerator)) {
        return host_error("invalid accelerator \"" + *accelerator + "\" for menu item \"" + id +
                          "\"");
    }
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Custom;
    entry.id = std::move(id);
    entry.title = std::move(title);
    entry.enabled = enabled;
    entry.accelerator = std::move(accelerator);
    return entry;
}

Result<MenuEntry> ModelMenuFactory::submenu(std::string title, bool enabled,
                                            std::vector<MenuEntry> entries) {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Submenu;
    entry.title = std::move(title);
    entry.enabled = enabled;
    entry.entries = std::move(entries);
    return entry;
}

Result<void> ModelMenuFactory::append(MenuEntry& submenu, MenuEntry entry) {
    if (submenu.kind != MenuEntry::Kind::Submenu) {
        return host_error("menu entries can only be appended to a submenu");
    }
    submenu.entries.push_back(std::move(entry));
    return {};
}

Result<MenuBar> ModelMenuFactory::menu_bar(std::vector<MenuEntry> submenus) {
    for (const auto& entry : submenus) {
        if (entry.kind != MenuEntry::Kind::Submenu) {
            return host_error("the menu bar holds submenus only");
        }
    }
    return MenuBar{std::move(submenus)};
}

}  // namespace host
