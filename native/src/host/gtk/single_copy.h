#pragma once

#include <functional>
#include <string>

#include "host/result.h"

namespace host::gtk {

enum class CopyClaim {
    Runs,        // this copy runs: the first one, or the only one without a session bus
    HandedOver,  // a copy already runs and was asked to come forward; this one ends
};

// One running copy of the application, as GApplication keeps it: the first
// start owns `identifier` on the session bus, and each later start asks it
// to come forward, which calls `on_started_again` in the first copy. Without
// a session bus every copy runs. An error when a copy owns the name but
// cannot be reached, or does not answer within a few seconds. Called once,
// before this copy builds anything of its own.
Result<CopyClaim> claim_single_copy(const std::string& identifier, std::function<void()> on_started_again);

}  // namespace host::gtk
