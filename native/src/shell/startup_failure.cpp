/*
 * Ends a start that cannot go on, always with exit status 101. `fail` writes its message to
 * standard error and exits. `fail_to_launch` chooses by the kind of launch failure. A host error
 * goes through `fail` with the shared prefix. Unusable storage becomes one sentence naming the
 * folder, its path and the reason, which is written to standard error and then shown in a dialog.
 */
#include "shell/startup_failure.h"

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <variant>

#include "host/error_dialog.h"

namespace shell {
namespace {

constexpr std::string_view kLaunchFailed = "Failed to launch the PEXO application: ";

std::string folder_name(host::StorageFolder::Kind kind) {
    switch (kind) {
        case host::StorageFolder::Kind::Data: return "data folder";
        case host::StorageFolder::Kind::LocalStorage: return "local storage folder";
    }
    // Reached only for a kind value outside both enumerators.
    return "folder";
}

}  // namespace

void fail(const std::string& message) {
    std::cerr << message << std::endl;
    std::exit(101);
}

void fail_to_launch(const Product& product, const host::LaunchFailure& failure) {
    // `fail` never returns, so the `std::get` below only ever sees `UnusableStorage`.
    if (const auto* error = std::get_if<host::HostError>(&failure)) fail(std::string(kLaunchFailed) + error->message);
    const auto& unusable = std::get<host::UnusableStorage>(failure);
    const std::string name(product.name);
    const std::string details = "The " + folder_name(unusable.folder.kind) + " \"" + unusable.folder.path +
                                "\" cannot be used: " + unusable.reason + ". Nothing could be saved, so " + name +
                                " does not start.";
    // At once, for a script or a launcher that logs standard error: the
    // dialog waits for the user.
    std::cerr << kLaunchFailed << details << std::endl;
    host::show_error_dialog({.title = name, .headline = name + " cannot keep your work", .details = details});
    std::exit(101);
}

}  // namespace shell
