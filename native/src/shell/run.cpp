/*
 * Wires the shell into a host builder (states, menu, menu and window events, commands), then
 * creates the application context on its own thread with a large stack and hands it to the builder
 * to run.
 */
#include "shell/run.h"

#include <optional>

#include "shell/commands.h"
#include "shell/events.h"
#include "shell/menu.h"
#include "shell/named_thread.h"
#include "shell/startup_failure.h"
#include "shell/states.h"

namespace shell {

void run(const Product& product, const Opts& opts, const Startup& startup) {
    host::Builder builder = startup.builder();
    // Cfg and Saved are registered here, before any command or menu event can read them.
    builder.manage<Cfg>(Cfg{product});
    builder.manage<Saved>();
    builder.set_menu(menu_callback(product, opts));
    builder.on_menu_event([&product](host::App& app, const host::MenuEvent& event) {
        handle_menu_event(app, event, product);
    });
    builder.on_window_event(handle_window_event);
    builder.set_command_dispatcher(dispatch_command);

    context::AssetTable assets = startup.assets();
    std::optional<host::AppContext> context;
    // The context is built inside the thread and moved out through the optional, whose write is
    // visible here once the thread is joined.
    auto failure = run_on_named_thread(kContextThreadName, startup.context_stack, [&] {
        context.emplace(startup.context_main(std::move(assets)));
    });
    if (failure && failure->kind == ThreadFailure::Kind::CannotStart) {
        fail("unable to create thread with 8MiB stack: " + failure->message);
    }
    if (failure) fail("the generated application context panicked during its creation");

    fail_to_launch(product, std::move(builder).run(std::move(*context)));
}

}  // namespace shell
