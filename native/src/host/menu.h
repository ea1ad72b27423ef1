#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/result.h"

namespace host {

// Predefined entries whose title and action belong to the platform.
enum class MenuRole {
    Services,
    Hide,
    HideOthers,
    ShowAll,
    Quit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    Minimize,
    Zoom,
    Fullscreen,
    CloseWindow,
};

// One entry of the menu model. Which members count depends on the kind:
// Standard uses role; Custom uses id, title, enabled and accelerator;
// Submenu uses title, enabled and entries.
struct MenuEntry {
    enum class Kind { Standard, Separator, Custom, Submenu };

    Kind kind = Kind::Separator;
    MenuRole role = MenuRole::Quit;
    std::string id;
    std::string title;
    bool enabled = true;
    std::optional<std::string> accelerator;  // e.g. "CmdOrCtrl+Shift+D"
    std::vector<MenuEntry> entries;
};

// The menu bar: submenus only, in order.
struct MenuBar {
    std::vector<MenuEntry> submenus;
};

// Makes menu entries; every creation may fail with a host error, and the
// caller stops at the first one.
class MenuFactory {
public:
    virtual ~MenuFactory() = default;

    virtual Result<MenuEntry> standard(MenuRole role) = 0;
    virtual Result<MenuEntry> separator() = 0;
    virtual Result<MenuEntry> custom(std::string id, std::string title, bool enabled,
                                     std::optional<std::string> accelerator) = 0;
    virtual Result<MenuEntry> submenu(std::string title, bool enabled,
                                      std::vector<MenuEntry> entries) = 0;
    virtual Result<void> append(MenuEntry& submenu, MenuEntry entry) = 0;
    virtual Result<MenuBar> menu_bar(std::vector<MenuEntry> submenus) = 0;
};

// The factory every backend shares: builds the plain model and refuses what
// no backend could show (an unreadable accelerator, an append to a non-submenu,
// a non-submenu in the bar).
class ModelMenuFactory : public MenuFactory {
public:
    Result<MenuEntry> standard(MenuRole role) override;
    Result<MenuEntry> separator() override;
    Result<MenuEntry> custom(std::string id, std::string title, bool enabled,
                             std::optional<std::string> accelerator) override;
    Result<MenuEntry> submenu(std::string title, bool enabled,
                              std::vector<MenuEntry> entries) override;
    Result<void> append(MenuEntry& submenu, MenuEntry entry) override;
    Result<MenuBar> menu_bar(std::vector<MenuEntry> submenus) override;
};

// The entries a backend shows when it leaves out the roles it has no
// counterpart for: separators that would then stand twice, first or last are
// left out too.
std::vector<const MenuEntry*> shown_entries(const std::vector<MenuEntry>& entries,
                                            const std::function<bool(MenuRole)>& has_role);

}  // namespace host
