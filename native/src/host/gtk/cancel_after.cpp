/*
 * A thread started on construction waits out the limit, ending early only on a stop request since
 * the predicate is never true, and cancels only on timeout.
 */
#include "host/gtk/cancel_after.h"

namespace host::gtk {

CancelAfter::CancelAfter(GCancellable* cancellable, std::chrono::milliseconds limit)
    : clock_([this, cancellable, limit](std::stop_token stop) {
          std::unique_lock lock(mutex_);
          ended_.wait_for(lock, stop, limit, [] { return false; });
          if (!stop.stop_requested()) g_cancellable_cancel(cancellable);
      }) {}

}  // namespace host::gtk
