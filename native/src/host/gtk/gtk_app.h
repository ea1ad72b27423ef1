#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <webkit2/webkit2.h>

#include "host/app.h"
#include "host/app_context.h"
#include "host/builder.h"
#include "host/gtk/page_bridge.h"
#include "host/menu.h"

namespace host::gtk {

struct WindowRecord;

// The running GTK application: owns the setup the shell made, the context,
// the web contexts and the registry of open windows by label.
class GtkApp final : public App {
public:
    GtkApp(AppSetup setup, AppContext context);

    // Hands over to a copy that runs, or builds the menu and the configured
    // windows and runs the loop; ends the process when the loop ends, or
    // after the handover, returns only on failure.
    LaunchFailure run();

    std::shared_ptr<Window> get_window(std::string_view label) override;
    std::vector<std::shared_ptr<Window>> windows() override;
    Result<std::shared_ptr<Window>> build_window(const WindowDef& def) override;
    Result<void> emit_to(std::string_view label, std::string_view event,
                         std::string_view payload) override;
    ManagedStates& states() override { return setup_.states; }
    MenuFactory& menus() override { return menu_factory_; }

    // For the window code.
    WebKitWebContext* web_context(bool incognito);
    PageBridge& bridge() { return bridge_; }
    std::string page_url(std::string_view path) const;
    void window_event(Window& window, const WindowEvent& event);
    void window_destroyed(const std::string& label);
    void menu_event(const std::string& id);
    // Closes every window, as Quit does; the loop ends with the last one.
    void quit();
    // Iconifies every window.
    void hide();

private:
    // The first configured window comes forward when the application is
    // started again.
    void bring_forward();
    // The configured windows carry the menu bar; windows built later do not.
    Result<std::shared_ptr<Window>> open_window(const WindowDef& def, const MenuBar* menu);

    AppSetup setup_;
    AppContext context_;
    ModelMenuFactory menu_factory_;
    std::optional<MenuBar> menu_bar_;
    PageBridge bridge_{*this, context_, setup_.dispatcher};
    WebKitWebsiteDataManager* persistent_data_;
    WebKitWebContext* persistent_context_ = nullptr;
    WebKitWebContext* ephemeral_context_ = nullptr;
    std::map<std::string, std::shared_ptr<WindowRecord>, std::less<>> windows_;
};

}  // namespace host::gtk
