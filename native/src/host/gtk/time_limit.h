#pragma once

#include <gio/gio.h>

#include <chrono>
#include <memory>

namespace host::gtk {

// A time limit for a blocking GIO call that takes a cancellable but no
// timeout: `cancellable` is cancelled when `limit` passes before this is
// destroyed. A thread of its own waits out the limit, a wait that
// destroying this cuts short. `cancellable` must outlive this.
class TimeLimit {
public:
    TimeLimit(GCancellable* cancellable, std::chrono::milliseconds limit);
    ~TimeLimit();
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;

private:
    class Clock;
    std::unique_ptr<Clock> clock_;
};

}  // namespace host::gtk
