#pragma once

#include <functional>
#include <memory>

#include "platform/scene.h"

namespace vandrel {

/// Runs posted actions at the start of the next frame, in the order of their posting.
class MainThread : public System {
 public:
  MainThread();

  /// From the main thread; other threads call an Answer. The action ends with its owner.
  static void Post(Tracked& owner, std::function<void()> action);

  void Poll() override;

 private:
  template <class... Args>
  friend class Answer;
  struct Queue;

  /// From any thread. Once the game has ended, the action is dropped.
  static void Push(const std::weak_ptr<Queue>& queue, std::function<void()> action);

  std::shared_ptr<Queue> queue_;
};

/// How a service replies to the game. It is made on the main thread; any thread may then copy,
/// call and drop it. The handler runs from the MainThread queue, unless its owner has gone by then.
template <class... Args>
class Answer {
 public:
  /// One that nobody hears.
  Answer() = default;

  Answer(Tracked& owner, std::function<void(Args...)> handler)
      : queue_(Runtime::Get<MainThread>().queue_),
        // The handler may hold Refs, so it must also be destroyed on the main thread.
        target_(new Target{owner, std::move(handler)}, [queue = queue_](Target* unused) {
          MainThread::Push(queue, [last = std::shared_ptr<Target>(unused)] {});
        }) {}

  void operator()(Args... args) const {
    if (!target_) return;
    MainThread::Push(queue_, [target = target_, ... args = std::move(args)] {
      if (target->Owner) target->Handler(args...);
    });
  }

 private:
  struct Target {
    Ref<Tracked> Owner;
    std::function<void(Args...)> Handler;
  };

  std::weak_ptr<MainThread::Queue> queue_;
  std::shared_ptr<Target> target_;
};

}  // namespace vandrel
