/*
 * Builds a window's GTK menu bar from the host's MenuBar model and carries out what its items do.
 * Each submenu becomes a top-level item; standard entries take the host's titles and shortcuts
 * from kRoles, custom entries their own title and optional shortcut. Each activatable item owns an
 * ItemAction, a copy of the window's target plus the entry's kind, role and id, freed with its
 * signal connection. Activation hands a custom id to the app's menu_event, or performs the role on
 * the app, the window or its web view. One accelerator group per bar, attached to the window,
 * holds every shortcut.
 */
#include "host/gtk/menu.h"

#include <cctype>
#include <string>

#include "host/accelerator.h"
#include "host/gtk/gtk_app.h"

namespace host::gtk {
namespace {

// The host's own title and usual accelerator for each role it shows.
struct RoleItem {
    MenuRole role;
    const char* title;        // with its mnemonic
    const char* accelerator;  // host notation, or nullptr
};

// Only roles with a row here are shown; Services, HideOthers and ShowAll have none, so has_role is
// false for them.
constexpr RoleItem kRoles[] = {
    {MenuRole::Hide, "_Hide", nullptr},
    {MenuRole::Quit, "_Quit", "CmdOrCtrl+Q"},
    {MenuRole::Undo, "_Undo", "CmdOrCtrl+Z"},
    {MenuRole::Redo, "_Redo", "CmdOrCtrl+Shift+Z"},
    {MenuRole::Cut, "Cu_t", "CmdOrCtrl+X"},
    {MenuRole::Copy, "_Copy", "CmdOrCtrl+C"},
    {MenuRole::Paste, "_Paste", "CmdOrCtrl+V"},
    {MenuRole::SelectAll, "Select _All", "CmdOrCtrl+A"},
    {MenuRole::Minimize, "Mi_nimize", nullptr},
    {MenuRole::Zoom, "_Zoom", nullptr},
    {MenuRole::Fullscreen, "_Full Screen", "F11"},
    {MenuRole::CloseWindow, "_Close Window", "CmdOrCtrl+W"},
};

// A linear search over the table; nullptr for a role without a row. create_item dereferences the
// result, so a standard entry must have a row by the time it gets there.
const RoleItem* role_item(MenuRole role) {
    for (const RoleItem& item : kRoles) {
        if (item.role == role) return &item;
    }
    return nullptr;
}

// A copy of the window record's pointers taken when the bar is built; the label lets CloseWindow
// look the window up anew through the app.
struct Target {
    GtkApp* app;
    std::string label;
    GtkWindow* window;
    WebKitWebView* view;
    GtkAccelGroup* accelerators;
};

// What one item does; owned by the item's signal connection.
struct ItemAction {
    Target target;
    MenuEntry::Kind kind;
    MenuRole role;
    std::string id;
};

// Read from the GdkWindow's state; a window without one counts as not fullscreen.
bool is_fullscreen(GtkWindow* window) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
    return gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN);
}

void perform_role(const Target& target, MenuRole role) {
    GtkWindow* window = target.window;
    auto edit = [&](const char* command) { webkit_web_view_execute_editing_command(target.view, command); };
    switch (role) {
        case MenuRole::Quit: target.app->quit(); break;
        case MenuRole::Hide: target.app->hide(); break;
        case MenuRole::Undo: edit(WEBKIT_EDITING_COMMAND_UNDO); break;
        case MenuRole::Redo: edit(WEBKIT_EDITING_COMMAND_REDO); break;
        case MenuRole::Cut: edit(WEBKIT_EDITING_COMMAND_CUT); break;
        case MenuRole::Copy: edit(WEBKIT_EDITING_COMMAND_COPY); break;
        case MenuRole::Paste: edit(WEBKIT_EDITING_COMMAND_PASTE); break;
        case MenuRole::SelectAll: edit(WEBKIT_EDITING_COMMAND_SELECT_ALL); break;
        case MenuRole::Minimize: gtk_window_iconify(window); break;
        // Zoom and Fullscreen toggle, flipping whatever state the window is in now.
        case MenuRole::Zoom:
            gtk_window_is_maximized(window) ? gtk_window_unmaximize(window) : gtk_window_maximize(window);
            break;
        case MenuRole::Fullscreen:
            is_fullscreen(window) ? gtk_window_unfullscreen(window) : gtk_window_fullscreen(window);
            break;
        case MenuRole::CloseWindow:
            // Closing through the app's registry takes the same single deferred request as any
            // other close, and does nothing if the window is already gone.
            if (auto self = target.app->get_window(target.label)) (void)self->close();
            break;
        case MenuRole::Services:
        case MenuRole::HideOthers:
        case MenuRole::ShowAll: break;  // never shown
    }
}

void on_activate(GtkMenuItem*, gpointer data) {
    const auto* action = static_cast<const ItemAction*>(data);
    // Custom items reach the menu event handlers by id, with the app rather than the window; every
    // other activatable item carries a role.
    if (action->kind == MenuEntry::Kind::Custom) {
        action->target.app->menu_event(action->id);
    } else {
        perform_role(action->target, action->role);
    }
}

guint keyval_of(const Accelerator& accelerator) {
    // The character is lowercased before conversion, so 'Z' and 'z' give the same keyval z, with
    // Shift carried as a modifier.
    if (accelerator.character) {
        return gdk_unicode_to_keyval(static_cast<guint32>(std::tolower(static_cast<unsigned char>(accelerator.character))));
    }
    // GDK's function-key values run in order, so F11 is GDK_KEY_F1 plus 10.
    if (accelerator.function_key) return GDK_KEY_F1 + static_cast<guint>(accelerator.function_key - 1);
    switch (accelerator.named) {
        case NamedKey::Space: return GDK_KEY_space;
        case NamedKey::Tab: return GDK_KEY_Tab;
        case NamedKey::Enter: return GDK_KEY_Return;
        case NamedKey::Escape: return GDK_KEY_Escape;
        case NamedKey::Backspace: return GDK_KEY_BackSpace;
        case NamedKey::Delete: return GDK_KEY_Delete;
        case NamedKey::Insert: return GDK_KEY_Insert;
        case NamedKey::Home: return GDK_KEY_Home;
        case NamedKey::End: return GDK_KEY_End;
        case NamedKey::PageUp: return GDK_KEY_Page_Up;
        case NamedKey::PageDown: return GDK_KEY_Page_Down;
        case NamedKey::Up: return GDK_KEY_Up;
        case NamedKey::Down: return GDK_KEY_Down;
        case NamedKey::Left: return GDK_KEY_Left;
        case NamedKey::Right: return GDK_KEY_Right;
        case NamedKey::None: break;
    }
    return GDK_KEY_VoidSymbol;
}

GdkModifierType modifiers_of(const Accelerator& accelerator) {
    guint mask = 0;
    // Primary and control both map to Control, so "CmdOrCtrl+Q" becomes Control+Q; an explicit
    // command maps to Super and Alt Graph to Mod5.
    if (accelerator.primary || accelerator.control) mask |= GDK_CONTROL_MASK;
    if (accelerator.command) mask |= GDK_SUPER_MASK;
    if (accelerator.alt) mask |= GDK_MOD1_MASK;
    if (accelerator.alt_graph) mask |= GDK_MOD5_MASK;
    if (accelerator.shift) mask |= GDK_SHIFT_MASK;
    return static_cast<GdkModifierType>(mask);
}

// Text the model has already accepted; GTK may still refuse a combination.
void add_accelerator(GtkWidget* item, GtkAccelGroup* group, const std::string& text) {
    auto parsed = parse_accelerator(text);
    // A shortcut that fails to parse, or that GTK refuses below, is dropped without error; the
    // item still works from the menu.
    if (!parsed) return;
    const guint key = keyval_of(parsed.value());
    const GdkModifierType modifiers = modifiers_of(parsed.value());
    if (gtk_accelerator_valid(key, modifiers)) {
        // GTK_ACCEL_VISIBLE shows the shortcut beside the item's title.
        gtk_widget_add_accelerator(item, "activate", group, key, modifiers, GTK_ACCEL_VISIBLE);
    }
}

// A title shown as given: underscores are not mnemonics.
std::string literal(const std::string& title) {
    std::string escaped;
    // GTK mnemonic labels take '_' as the marker and "__" as one underscore, so "my_file" becomes
    // "my__file".
    for (char c : title) escaped += c == '_' ? "__" : std::string(1, c);
    return escaped;
}

void connect(GtkWidget* item, const Target& target, const MenuEntry& entry) {
    // Heap-allocated and freed by the connection's destroy notify, when the handler is
    // disconnected or the item finalized.
    auto* action = new ItemAction{target, entry.kind, entry.role, entry.id};
    g_signal_connect_data(item, "activate", G_CALLBACK(on_activate), action,
                          [](gpointer data, GClosure*) { delete static_cast<ItemAction*>(data); },
                          GConnectFlags{});
}

// Declared ahead because create_menu and create_item call each other for nested submenus.
GtkWidget* create_menu(const std::vector<MenuEntry>& entries, const Target& target);

GtkWidget* create_item(const MenuEntry& entry, const Target& target) {
    GtkWidget* item = nullptr;
    switch (entry.kind) {
        // Separators return here, skipping the connection and the sensitivity set below.
        case MenuEntry::Kind::Separator: return gtk_separator_menu_item_new();
        case MenuEntry::Kind::Standard: {
            const RoleItem* role = role_item(entry.role);
            // Standard items show the host's title from the table, not the entry's.
            item = gtk_menu_item_new_with_mnemonic(role->title);
            if (role->accelerator) add_accelerator(item, target.accelerators, role->accelerator);
            connect(item, target, entry);
            break;
        }
        case MenuEntry::Kind::Custom:
            // A plain label, so underscores in the title show as written.
            item = gtk_menu_item_new_with_label(entry.title.c_str());
            if (entry.accelerator) add_accelerator(item, target.accelerators, *entry.accelerator);
            connect(item, target, entry);
            break;
        case MenuEntry::Kind::Submenu:
            // The first letter opens it with Alt, as menu bars usually offer.
            item = gtk_menu_item_new_with_mnemonic(("_" + literal(entry.title)).c_str());
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), create_menu(entry.entries, target));
            break;
    }
    // A disabled submenu greys its item, so its entries cannot be reached.
    gtk_widget_set_sensitive(item, entry.enabled);
    return item;
}

// The window's own background may be any colour: give the bar the theme's,
// so that the theme's text colour stays readable on it.
void use_theme_background(GtkWidget* menu_bar) {
    GtkCssProvider* css = gtk_css_provider_new();
    // @theme_bg_color is the theme's named background colour; the provider sits on the bar's own
    // style context only.
    gtk_css_provider_load_from_data(css, "menubar { background-color: @theme_bg_color; }", -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(menu_bar), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
}

GtkWidget* create_menu(const std::vector<MenuEntry>& entries, const Target& target) {
    GtkWidget* menu = gtk_menu_new();
    // has_role is the test handed to shown_entries; only the entries it returns get an item.
    for (const MenuEntry* entry : shown_entries(entries, has_role)) {
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), create_item(*entry, target));
    }
    return menu;
}

}  // namespace

bool has_role(MenuRole role) { return role_item(role) != nullptr; }

GtkWidget* create_menu_bar(const MenuBar& bar, const WindowRecord& window) {
    // One group per bar, added to the window, so the shortcuts act while that window has the
    // focus.
    GtkAccelGroup* accelerators = gtk_accel_group_new();
    gtk_window_add_accel_group(window.window, accelerators);
    g_object_unref(accelerators);  // the window keeps it
    // create_window starts the page before building the bar, so window.view is already set when
    // the target copies it.
    const Target target{window.app, window.label, window.window, window.view, accelerators};
    GtkWidget* menu_bar = gtk_menu_bar_new();
    use_theme_background(menu_bar);
    // The top-level entries are appended as given, without the has_role test create_menu applies.
    for (const MenuEntry& submenu : bar.submenus) {
        gtk_menu_shell_append(GTK_MENU_SHELL(menu_bar), create_item(submenu, target));
    }
    return menu_bar;
}

}  // namespace host::gtk
