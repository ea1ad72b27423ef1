/*
 * Builds a menu bar of four submenus, Application, Edit, Window and Help, from small Item
 * descriptions that one switch turns into host MenuEntry values. Application, Edit and Help are
 * made together with their entries, while the Window submenu is made first and then has the panel,
 * span and close entries appended. The first host error stops the build and is passed up
 * unchanged.
 */
#include "shell/menu.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace shell {
namespace {

using host::MenuEntry;
using host::MenuRole;

constexpr std::string_view kPrefix = "PEXO ";
constexpr std::string_view kSiteTitle = "Quillmere Apps website";
constexpr std::string_view kSpanTitle = "Span All Displays / Restore";
constexpr std::string_view kSpanAccelerator = "CmdOrCtrl+Shift+D";

// One entry to ask the host for.
struct Item {
    // A default Item is a separator; role is read only for Standard items, and id, title and
    // accelerator only for Custom ones.
    MenuEntry::Kind kind = MenuEntry::Kind::Separator;
    MenuRole role = MenuRole::Quit;
    std::string id;
    std::string title;
    std::optional<std::string> accelerator;
};

Item role(MenuRole r) { return {.kind = MenuEntry::Kind::Standard, .role = r}; }
Item separator() { return {}; }
Item custom(std::string id, std::string title, std::optional<std::string> accelerator = std::nullopt) {
    return {.kind = MenuEntry::Kind::Custom, .id = std::move(id), .title = std::move(title),
            .accelerator = std::move(accelerator)};
}

// Any kind other than Standard or Custom, Separator included, falls to the default branch and
// yields a separator.
host::Result<MenuEntry> make(host::MenuFactory& menus, const Item& item) {
    switch (item.kind) {
        case MenuEntry::Kind::Standard: return menus.standard(item.role);
        case MenuEntry::Kind::Custom: return menus.custom(item.id, item.title, true, item.accelerator);
        default: return menus.separator();
    }
}

// Makes the entries in order, then the submenu holding them.
host::Result<MenuEntry> make_submenu(host::MenuFactory& menus, std::string title,
                                     const std::vector<Item>& items) {
    std::vector<MenuEntry> entries;
    for (const Item& item : items) {
        auto entry = make(menus, item);
        if (!entry) return entry.error();
        entries.push_back(std::move(entry).value());
    }
    return menus.submenu(std::move(title), true, std::move(entries));
}

// Makes each entry and appends it at once.
host::Result<void> append_all(host::MenuFactory& menus, MenuEntry& submenu, const std::vector<Item>& items) {
    for (const Item& item : items) {
        auto entry = make(menus, item);
        if (!entry) return entry.error();
        // Appending stops at the first failure; build_menu then returns that error, and the
        // submenu is never placed on a bar.
        if (auto appended = menus.append(submenu, std::move(entry).value()); !appended) return appended;
    }
    return {};
}

// Example: two panels a and b with allow_span give detach-a, detach-b, separator, span with its
// shortcut, separator, Close Window; with neither, only a separator and Close Window.
std::vector<Item> window_extras(const Opts& opts) {
    std::vector<Item> items;
    for (const PanelDef& panel : opts.panels) {
        items.push_back(custom(std::string(kDetachIdPrefix) + std::string(panel.key), std::string(panel.title)));
    }
    if (opts.allow_span) {
        items.push_back(separator());
        items.push_back(custom("span", std::string(kSpanTitle), std::string(kSpanAccelerator)));
    }
    items.push_back(separator());
    items.push_back(role(MenuRole::CloseWindow));
    return items;
}

}  // namespace

std::string help_title(std::string_view product_name) {
    while (product_name.starts_with(kPrefix)) product_name.remove_prefix(kPrefix.size());
    return std::string(product_name) + " Help";
}

host::Result<host::MenuBar> build_menu(host::App& app, const Product& product, const Opts& opts) {
    host::MenuFactory& menus = app.menus();
    const std::string name(product.name);

    // The about and help ids are not handled by the shell; handle_menu_event forwards them to the
    // page.
    auto application = make_submenu(menus, name,
                                    {custom("about", "About " + name), separator(), role(MenuRole::Services),
                                     separator(), role(MenuRole::Hide), role(MenuRole::HideOthers),
                                     role(MenuRole::ShowAll), separator(), role(MenuRole::Quit)});
    if (!application) return application.error();

    auto edit = make_submenu(menus, "Edit",
                             {role(MenuRole::Undo), role(MenuRole::Redo), separator(), role(MenuRole::Cut),
                              role(MenuRole::Copy), role(MenuRole::Paste), role(MenuRole::SelectAll)});
    if (!edit) return edit.error();

    auto window = make_submenu(menus, "Window",
                               {role(MenuRole::Minimize), role(MenuRole::Zoom), role(MenuRole::Fullscreen)});
    if (!window) return window.error();
    // The extras are appended after the submenu exists, so it always starts with Minimize, Zoom
    // and Fullscreen.
    if (auto extras = append_all(menus, window.value(), window_extras(opts)); !extras) return extras.error();

    auto help = make_submenu(menus, "Help",
                             {custom("help", help_title(product.name)), separator(),
                              custom("site", std::string(kSiteTitle))});
    if (!help) return help.error();

    std::vector<MenuEntry> submenus;
    submenus.push_back(std::move(application).value());
    submenus.push_back(std::move(edit).value());
    submenus.push_back(std::move(window).value());
    submenus.push_back(std::move(help).value());
    return menus.menu_bar(std::move(submenus));
}

host::MenuCallback menu_callback(const Product& product, Opts opts) {
    // The product is captured by reference and must outlive every menu build; opts is copied, but
    // its panel span still points at the caller's storage.
    return [&product, opts](host::App& app) { return build_menu(app, product, opts); };
}

}  // namespace shell
