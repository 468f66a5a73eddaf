/*
 * Carries actions from other threads to the main thread: Push adds them to a locked queue, and
 * Poll runs them there.
 */
#include "platform/service/main_thread.h"

#include <mutex>
#include <vector>

namespace vandrel {

struct MainThread::Queue {
  std::mutex Lock;
  std::vector<std::function<void()>> Actions;
};

MainThread::MainThread() : queue_(std::make_shared<Queue>()) {}

void MainThread::Post(Tracked& owner, std::function<void()> action) {
  Answer<>(owner, std::move(action))();
}

void MainThread::Push(const std::weak_ptr<Queue>& queue, std::function<void()> action) {
  if (const std::shared_ptr<Queue> open = queue.lock()) {
    const std::scoped_lock lock(open->Lock);
    open->Actions.push_back(std::move(action));
  }
}

void MainThread::Poll() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(queue_->Lock);
    // Taken out under the lock but run without it, so an action may post another, which waits for
    // the next Poll.
    due.swap(queue_->Actions);
  }
  for (const auto& action : due) Guarded(*this, action);
}

}  // namespace vandrel
