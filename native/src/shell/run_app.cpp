/*
 * Supplies the production start-up: the host's default builder, the embedded asset table and the
 * generated context entry point.
 */
#include "context/app_context.h"
#include "shell/run.h"

namespace shell {

void run(const Product& product, const Opts& opts) {
    run(product, opts,
        Startup{
            .builder = host::default_builder,
            .assets = context::AssetTable::embedded,
            .context_main = context::context_thread_main,
        });
}

}  // namespace shell
