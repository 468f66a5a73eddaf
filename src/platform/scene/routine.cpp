/*
 * Drives a chain of nested routines from the outermost inwards, finishing each inner one before
 * its caller goes on.
 */
#include "platform/scene/routine.h"

namespace vandrel {

const Wait* Routine::Resume() {
  promise_type& promise = handle_.promise();
  for (;;) {
    if (promise.inner_.handle_) {
      if (const Wait* wait = promise.inner_.Resume()) return wait;
      promise.inner_ = Routine(nullptr);
    }
    handle_.resume();
    if (promise.error_) std::rethrow_exception(promise.error_);
    if (handle_.done()) return nullptr;
    // With an inner routine just set, the loop goes round and starts it without waiting a frame.
    if (!promise.inner_.handle_) return &promise.wait_;
  }
}

}  // namespace vandrel
