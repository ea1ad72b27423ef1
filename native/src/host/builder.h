#pragma once

#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "host/app.h"
#include "host/app_context.h"
#include "host/events.h"
#include "host/invoke.h"
#include "host/managed_states.h"
#include "host/menu.h"
#include "host/result.h"
#include "host/storage_check.h"

namespace host {

using MenuCallback = std::function<Result<MenuBar>(App&)>;
using MenuEventHandler = std::function<void(App&, const MenuEvent&)>;
using WindowEventHandler = std::function<void(Window&, const WindowEvent&)>;

// What the shell contributes to the application before it runs.
struct AppSetup {
    ManagedStates states;
    MenuCallback menu;  // empty: no menu bar
    std::vector<MenuEventHandler> menu_event_handlers;
    std::vector<WindowEventHandler> window_event_handlers;
    CommandDispatcher dispatcher;
};

// Why the application could not be built or started: the host's error, or
// storage that cannot keep the page's data (found before this copy owned
// anything that a later start would find).
using LaunchFailure = std::variant<HostError, UnusableStorage>;

// Builds the application from the setup and the context and runs the event
// loop on the calling thread. On a normal quit, and when a copy that runs
// already was asked to come forward, it ends the process itself; it returns
// only when the application cannot be built or started.
using Launcher = std::function<LaunchFailure(AppSetup, AppContext)>;

class Builder {
public:
    Builder(AppSetup defaults, Launcher launcher)
        : setup_(std::move(defaults)), launcher_(std::move(launcher)) {}

    template <class T, class... Args>
    bool manage(Args&&... args) {
        return setup_.states.manage<T>(std::forward<Args>(args)...);
    }
    void set_menu(MenuCallback callback) { setup_.menu = std::move(callback); }
    void on_menu_event(MenuEventHandler handler) {
        setup_.menu_event_handlers.push_back(std::move(handler));
    }
    void on_window_event(WindowEventHandler handler) {
        setup_.window_event_handlers.push_back(std::move(handler));
    }
    void set_command_dispatcher(CommandDispatcher dispatcher) {
        setup_.dispatcher = std::move(dispatcher);
    }

    const AppSetup& setup() const { return setup_; }

    LaunchFailure run(AppContext context) && {
        return launcher_(std::move(setup_), std::move(context));
    }

private:
    AppSetup setup_;
    Launcher launcher_;
};

// A builder with the backend's defaults: no menu bar, a dispatcher that
// recognises no command. Defined by the backend the executable links.
Builder default_builder();

}  // namespace host
