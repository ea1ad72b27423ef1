#pragma once

#include <string>

#include "host/builder.h"
#include "shell/product.h"

namespace shell {

// Ends a start that cannot go on: `message` on standard error, status 101.
[[noreturn]] void fail(const std::string& message);

// The same for a host that could not launch the application. Storage that
// cannot keep the user's work is also shown in a dialog that names the
// folder and why, once the message is out.
[[noreturn]] void fail_to_launch(const Product& product, const host::LaunchFailure& failure);

}  // namespace shell
