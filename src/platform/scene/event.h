#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/fault.h"
#include "platform/scene/method_id.h"
#include "platform/scene/ref.h"

namespace vandrel {

/// Calls its handlers in the order in which they subscribed. A subscription ends with its owner.
///
///     button.Clicked.Subscribe(dialog, &PauseDialog::Resume);
///     slider.Moved.Subscribe(engine, [&engine](float value) { engine.Throttle = value; });
template <class... Args>
class Event {
 public:
  /// `handler` is a method of the owner, or anything callable. The same one may be added twice.
  template <class Owner, class Handler>
  void Subscribe(Owner& owner, Handler handler) {
    std::erase_if(subscriptions_, [](const auto& each) { return !each->Owner; });
    auto& added = *subscriptions_.emplace_back(std::make_shared<Subscription>());
    added.Owner = static_cast<Tracked&>(owner);
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      added.Method = handler;
      added.Call = [&owner, handler](Args... args) { (owner.*handler)(args...); };
    } else {
      added.Call = std::move(handler);
    }
  }

  /// Ends the owner's latest subscription of that method, if it has one.
  void Unsubscribe(const Tracked& owner, MethodId method) {
    const auto found = std::find_if(
        subscriptions_.rbegin(), subscriptions_.rend(),
        [&](auto& each) { return each->Owner.Get() == &owner && each->Method == method; });
    if (found != subscriptions_.rend()) (*found)->Owner = nullptr;
  }

  /// Ends all of the owner's subscriptions.
  void Unsubscribe(const Tracked& owner) {
    for (const auto& each : subscriptions_) {
      if (each->Owner.Get() == &owner) each->Owner = nullptr;
    }
  }

  /// Handlers may subscribe and unsubscribe meanwhile: one added waits for the next raise, and one
  /// removed is not called. A handler that throws is logged and the others still run.
  void Raise(Args... args) const {
    const auto current = subscriptions_;
    for (const auto& each : current) {
      if (each->Owner) Guarded(*this, [&] { each->Call(args...); });
    }
  }

 private:
  struct Subscription {
    Ref<Tracked> Owner;
    MethodId Method;
    std::function<void(Args...)> Call;
  };

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace vandrel
