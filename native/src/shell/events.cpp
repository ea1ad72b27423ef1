/*
 * Routes host menu and window events: a menu id either triggers a shell action (open the maker's
 * site, toggle spanning, detach a panel) or is forwarded to the main page, and a destroyed window
 * either reports a closed panel or, for the main window, closes every panel.
 */
#include "shell/events.h"

#include <string>
#include <string_view>

#include "generated/app_config.h"
#include "shell/commands.h"
#include "shell/labels.h"
#include "shell/menu.h"
#include "shell/panels.h"
#include "shell/span.h"
#include "shell/states.h"

namespace shell {

void handle_menu_event(host::App& app, const host::MenuEvent& event, const Product& product) {
    const std::string& id = event.id;
    if (id == "site") {
        (void)open_url(generated::kMakerSite);
    } else if (id == "span") {
        // Expects Saved to have been registered by run; the success text or the error text reaches
        // the page as a notice either way.
        auto spread = span_displays(app, *app.state<Saved>());
        (void)app.emit_to(kMainLabel, kNoticeEvent, spread ? spread.value() : spread.error().message);
    } else if (id.starts_with(kDetachIdPrefix)) {
        (void)open_panel_window(app, std::string_view(id).substr(kDetachIdPrefix.size()), product);
    } else {
        (void)app.emit_to(kMainLabel, kMenuEvent, id);
    }
}

void handle_window_event(host::Window& window, const host::WindowEvent& event) {
    if (event.kind != host::WindowEvent::Kind::Destroyed) return;
    const std::string& label = window.label();
    if (label.starts_with(kPanelLabelPrefix)) {
        (void)window.app().emit_to(kMainLabel, kPanelClosedEvent, label.substr(kPanelLabelPrefix.size()));
    } else if (label == kMainLabel) {
        for (const auto& open : window.app().windows()) {
            if (open->label().starts_with(kPanelLabelPrefix)) (void)open->close();
        }
    }
}

}  // namespace shell
