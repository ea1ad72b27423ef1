#pragma once

#include <string>
#include <string_view>

#include <webkit2/webkit2.h>

#include "host/app_context.h"
#include "host/builtin_commands.h"
#include "host/event_hub.h"
#include "host/invoke.h"
#include "host/local_pages.h"
#include "host/result.h"

namespace host::gtk {

class GtkApp;

// Connects the pages of the application's windows with the host: the bridge
// object in each page, the calls it makes, and the events sent to pages.
class PageBridge {
public:
    // Serves the built-in commands from the context's facts and hands the
    // application's commands to `dispatcher`; both must outlive the bridge.
    PageBridge(GtkApp& app, const AppContext& context, const CommandDispatcher& dispatcher);
    PageBridge(const PageBridge&) = delete;

    // A web view for the window labelled `label`, with the bridge in its
    // pages and its navigation held to the application's own pages.
    WebKitWebView* create_view(const std::string& label, WebKitWebContext* context);

    // Delivers the event, its payload as a JSON string, to the page of every
    // window labelled `label`.
    Result<void> emit_to(std::string_view label, std::string_view event, std::string_view payload);

    BuiltinCommands& builtins() { return builtins_; }
    EventHub& events() { return events_; }
    const LocalPages& local_pages() const { return local_pages_; }

    // For the signal handlers.
    void answer(const std::string& label, std::string_view message, ReplyChannel reply);
    void deliver(const std::string& label, const nlohmann::json& deliveries);

private:
    GtkApp& app_;
    const PermissionAuthority& authority_;
    const CommandDispatcher& dispatcher_;
    LocalPages local_pages_;
    EventHub events_;
    BuiltinCommands builtins_;
};

}  // namespace host::gtk
