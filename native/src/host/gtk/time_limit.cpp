#include "host/gtk/time_limit.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace host::gtk {

class TimeLimit::Clock {
public:
    Clock(GCancellable* cancellable, std::chrono::milliseconds limit)
        : thread_([this, cancellable, limit](std::stop_token stop) {
              // Nothing notifies the condition: the wait ends at the limit,
              // or at once when the thread is asked to stop.
              std::unique_lock lock(mutex_);
              wait_.wait_for(lock, stop, limit, [] { return false; });
              if (!stop.stop_requested()) g_cancellable_cancel(cancellable);
          }) {}

private:
    std::mutex mutex_;
    std::condition_variable_any wait_;
    std::jthread thread_;  // last: asked to stop and joined before the others go
};

TimeLimit::TimeLimit(GCancellable* cancellable, std::chrono::milliseconds limit)
    : clock_(std::make_unique<Clock>(cancellable, limit)) {}

TimeLimit::~TimeLimit() = default;

}  // namespace host::gtk
