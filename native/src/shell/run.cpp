#include "shell/run.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include "shell/commands.h"
#include "shell/events.h"
#include "shell/menu.h"
#include "shell/named_thread.h"
#include "shell/states.h"

namespace shell {
namespace {

[[noreturn]] void fail(const std::string& message) {
    std::cerr << message << std::endl;
    std::exit(101);
}

}  // namespace

void run(const Product& product, const Opts& opts, const Startup& startup) {
    host::Builder builder = startup.builder();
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
    auto failure = run_on_named_thread(kContextThreadName, startup.context_stack, [&] {
        context.emplace(startup.context_main(std::move(assets)));
    });
    if (failure && failure->kind == ThreadFailure::Kind::CannotStart) {
        fail("unable to create thread with 8MiB stack: " + failure->message);
    }
    if (failure) fail("the generated application context panicked during its creation");

    host::HostError error = std::move(builder).run(std::move(*context));
    fail("Failed to launch the PEXO application: " + error.message);
}

}  // namespace shell
