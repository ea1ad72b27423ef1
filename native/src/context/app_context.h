#pragma once

#include "context/asset_table.h"
#include "host/app_context.h"

namespace context {

// Makes the application context from the embedded table and the build's
// constants. Throws std::runtime_error when a constant does not parse.
host::AppContext build_app_context(AssetTable assets);

// The context thread's body.
host::AppContext context_thread_main(AssetTable assets);

}  // namespace context
