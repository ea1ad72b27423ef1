/*
 * Starts the shell with the generated product name and identifier, no detachable panels and the
 * span command switched off.
 */
#include "generated/app_config.h"
#include "shell/product.h"
#include "shell/run.h"

namespace {

constexpr shell::Product kProduct{
    .name = generated::kProductName,
    .short_name = "HC",
    .plain_name = "Hostcraft",
    .bundle_id = generated::kIdentifier,
};

}  // namespace

int main() {
    shell::run(kProduct, shell::Opts{.panels = {}, .allow_span = false});
}
