#pragma once

#include <cstddef>
#include <functional>

#include "context/asset_table.h"
#include "host/app_context.h"
#include "host/builder.h"
#include "shell/product.h"

namespace shell {

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;
inline constexpr const char* kContextThreadName = "gen-app-context";

// What start-up is made of, so that tests can put a fake host or a failing
// context in.
struct Startup {
    std::function<host::Builder()> builder;
    std::function<context::AssetTable()> assets;
    std::function<host::AppContext(context::AssetTable)> context_main;
    std::size_t context_stack = kContextThreadStack;
};

// Registers the shell with the host, builds the context on its own thread and
// runs the application. Never returns: the host ends the process on quit, and
// every start-up failure exits with status 101 after its message.
[[noreturn]] void run(const Product& product, const Opts& opts, const Startup& startup);

// The same with the real host, the embedded table and the generated context.
[[noreturn]] void run(const Product& product, const Opts& opts);

}  // namespace shell
