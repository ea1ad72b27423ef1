#include "shell/run.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include "shell/commands.h"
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
    (void)opts;  // read by the menu once it exists
    host::Builder builder = startup.builder();
    builder.manage<Cfg>(Cfg{product});
    builder.manage<Saved>();
    // The menu callback, the menu-event and window-event handlers and the
    // command dispatcher are registered here, before the context is built.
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
