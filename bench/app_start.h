#pragma once

#include <functional>
#include <utility>

#include "context/app_context.h"
#include "generated/app_config.h"
#include "host/builder.h"
#include "shell/product.h"
#include "shell/run.h"

// The product as the application's entry names it.
inline constexpr shell::Product kAppProduct{
    .name = generated::kProductName,
    .short_name = "HC",
    .plain_name = "Hostcraft",
    .bundle_id = generated::kIdentifier,
};

// Starts the application as its entry does, with a host builder of the
// benchmark's own.
[[noreturn]] inline void run_app(std::function<host::Builder()> builder) {
    shell::run(kAppProduct, shell::Opts{},
               shell::Startup{
                   .builder = std::move(builder),
                   .assets = context::AssetTable::embedded,
                   .context_main = context::context_thread_main,
               });
}
