#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/scene/method_id.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace vandrel {

class Collider;
class Object;
struct Collision;

/// One behaviour on an Object. Override the callbacks that you need, as public methods: only the
/// components that override a callback are visited for it.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Not yet known in a constructor.
  Object& Owner() const { return *owner_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Between OnEnable and OnDisable: enabled, on an active object.
  bool IsRunning() const { return running_; }

  /// Lower orders wake, start and are called sooner; equal ones go by age. Set it before waking.
  void SetOrder(int order) { order_ = order; }

  /// Removes this component alone, at the end of the frame.
  void Remove();

  /// Once, when the object first becomes active, even if this component is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, while running, before this component's first step or frame.
  virtual void OnStart() {}
  /// Every physics step, before bodies move.
  virtual void OnStep() {}
  virtual void OnFrame() {}
  /// After routines and animation, before drawing.
  virtual void OnAfterFrame() {}
  virtual void OnDisable() {}
  /// Only if it woke.
  virtual void OnDestroy() {}

  // These reach disabled components too.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // For components that mirror their object somewhere else. They are called while running, in the
  // middle of the change, so they should only take note. `changed` is the owner or an ancestor.
  virtual void OnMoved(const Object& /*changed*/) {}
  virtual void OnReparented(const Object& /*changed*/) {}
  virtual void OnLayerChanged() {}

  /// Calls a method of this component after `delay` seconds of game time, even if the component is
  /// disabled or its object inactive by then.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    InvokeRepeating(method, delay, 0);
  }

  /// Like Invoke, and then again every `period` seconds.
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float period) {
    Schedule(
        method, [self = static_cast<T*>(this), method] { (self->*method)(); }, delay, period);
  }

  bool IsInvoking(MethodId method) const;
  void CancelInvoke(MethodId method);
  void CancelInvokes();

  /// Runs the routine at once up to its first wait. It stops when the object is deactivated, and
  /// on an inactive object it does not start.
  RoutineId Start(Routine routine);

  /// A routine that stops itself runs on to its next wait.
  void Stop(RoutineId routine);
  void StopRoutines();

 private:
  friend class CallbackList;
  friend class Object;
  friend class Scheduler;
  friend class World;

  /// Which of the frequent callbacks a class overrides.
  struct Overrides {
    bool Start, Step, Frame, AfterFrame, Moved, Trigger, TriggerStay;
  };

  template <class T>
  static constexpr Overrides OverridesOf() {
    using Inherited = void (Component::*)();
    using InheritedTrigger = void (Component::*)(Collider&);
    return {!std::is_same_v<decltype(&T::OnStart), Inherited>,
            !std::is_same_v<decltype(&T::OnStep), Inherited>,
            !std::is_same_v<decltype(&T::OnFrame), Inherited>,
            !std::is_same_v<decltype(&T::OnAfterFrame), Inherited>,
            !std::is_same_v<decltype(&T::OnMoved), decltype(&Component::OnMoved)>,
            !std::is_same_v<decltype(&T::OnTriggerEnter), InheritedTrigger> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), InheritedTrigger>,
            !std::is_same_v<decltype(&T::OnTriggerStay), InheritedTrigger>};
  }

  static bool Precedes(const Component* a, const Component* b) {
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->serial_ < b->serial_;
  }

  void Schedule(MethodId method, std::function<void()> call, float delay, float period);

  /// Calls whichever of wake, enable and disable the present state asks for.
  void Refresh();
  void Finish();

  Object* owner_ = nullptr;
  uint64_t serial_ = 0;
  int order_ = 0;
  Overrides overrides_{};
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool has_run_routines_ = false;
};

}  // namespace vandrel
