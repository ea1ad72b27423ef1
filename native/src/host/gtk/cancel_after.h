#pragma once

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace host::gtk {

// Cancels `cancellable` once `limit` has passed, unless this ends first: a
// bound on a blocking GIO call, which the thread that waits in it cannot
// set. `cancellable` must outlive this.
class CancelAfter {
public:
    CancelAfter(GCancellable* cancellable, std::chrono::milliseconds limit);
    CancelAfter(const CancelAfter&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable_any ended_;
    std::jthread clock_;  // last: stopped and joined before the others go
};

}  // namespace host::gtk
