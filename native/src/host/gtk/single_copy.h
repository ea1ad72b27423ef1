#pragma once

#include <functional>
#include <string>

#include "host/result.h"

namespace host::gtk {

enum class CopyClaim {
    Runs,        // this copy runs: it owns the name, or there is no session bus
    HandedOver,  // a copy that runs already came forward; this one ends
    MayNotRun,   // no copy runs, and `may_run` kept this one from running
};

// One running copy of the application, found on the session bus under
// `identifier`. A copy that owns the name is asked to come forward (its
// `on_started_again` runs) and nothing else of it is touched. Otherwise
// `may_run` decides whether this start becomes the running copy, before it
// takes the name; it may be asked again when the owner ends during the
// handover, since this start then takes its place. Without a session bus
// every start that `may_run` lets through runs. An error when a copy owns the
// name but cannot be reached or does not answer within a few seconds. Called
// once, before this copy builds anything of its own.
Result<CopyClaim> claim_single_copy(const std::string& identifier, const std::function<bool()>& may_run,
                                    const std::function<void()>& on_started_again);

}  // namespace host::gtk
