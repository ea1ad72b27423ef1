/*
 * Holds the model factory, which builds plain MenuEntry values and refuses only what no backend
 * could show. Also holds the filter that picks the entries a backend shows. Backends pass
 * shown_entries a predicate for the roles they support and get back pointers into the caller's
 * vector. That vector must therefore outlive those pointers and stay unchanged while they are
 * used.
 */
#include "host/menu.h"

#include <utility>

#include "host/accelerator.h"

namespace host {

std::vector<const MenuEntry*> shown_entries(const std::vector<MenuEntry>& entries,
                                            const std::function<bool(MenuRole)>& has_role) {
    std::vector<const MenuEntry*> shown;
    // A separator is held back instead of pushed, and only the last one since the previous shown
    // entry survives. Runs of separators collapse to one, and a trailing separator is never
    // pushed.
    const MenuEntry* separator = nullptr;  // shown only when an entry follows
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Separator) {
            // Separators before the first shown entry are ignored, so the result never starts with
            // one.
            if (!shown.empty()) separator = &entry;
            continue;
        }
        // Trace of [Cut, sep, Undo, sep, Copy] with Undo unsupported: Cut is shown, the first sep
        // is held, Undo is skipped, the second sep replaces the first, and Copy pushes it. The
        // result is [Cut, sep, Copy].
        if (entry.kind == MenuEntry::Kind::Standard && !has_role(entry.role)) continue;
        if (separator) shown.push_back(std::exchange(separator, nullptr));
        shown.push_back(&entry);
    }
    return shown;
}

Result<MenuEntry> ModelMenuFactory::standard(MenuRole role) {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Standard;
    entry.role = role;
    return entry;
}

Result<MenuEntry> ModelMenuFactory::separator() {
    // A default MenuEntry already has kind Separator and nothing else set.
    return MenuEntry{};
}

Result<MenuEntry> ModelMenuFactory::custom(std::string id, std::string title, bool enabled,
                                           std::optional<std::string> accelerator) {
    // The accelerator is parsed only to check it: the text is stored unchanged, and an unreadable
    // one fails with the item's id in the message.
    if (accelerator) {
        if (auto parsed = parse_accelerator(*accelerator); !parsed) {
            return host_error("menu item \"" + id + "\": " + parsed.error().message);
        }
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

// The whole list is checked before anything is moved, so a failure leaves no partly built bar.
Result<MenuBar> ModelMenuFactory::menu_bar(std::vector<MenuEntry> submenus) {
    for (const auto& entry : submenus) {
        if (entry.kind != MenuEntry::Kind::Submenu) {
            return host_error("the menu bar holds submenus only");
        }
    }
    return MenuBar{std::move(submenus)};
}

}  // namespace host
