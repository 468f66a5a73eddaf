#pragma once

#include <functional>
#include <list>

#include "platform/scene/clock.h"
#include "platform/scene/component.h"

namespace vandrel {

/// Keeps the delayed calls and the waiting routines.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  /// A period of 0 calls once.
  void Schedule(Tracked& owner, MethodId method, std::function<void()> call, float delay,
                float period);
  bool IsScheduled(const Tracked& owner, MethodId method) const;
  void Cancel(const Tracked& owner, MethodId method);
  void CancelAll(const Tracked& owner);

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);

  /// Runs the calls that are due, earliest first, and then the routines, oldest first.
  void RunFrame();
  void RunStep();

 private:
  // An entry ends by losing its owner. Only RunFrame takes entries out, so none is freed while
  // its code is running.
  struct Call {
    Ref<Tracked> Owner;
    MethodId Method;
    std::function<void()> Run;
    double Due;
    float Period;
  };

  struct Task {
    Ref<Component> Owner;
    RoutineId Id;
    Routine Code;
    Wait::Kind WaitsFor = Wait::Kind::Frame;
    double Until = 0;   ///< on the clock that WaitsFor names
    int64_t Since = 0;  ///< the frame in which the wait began
  };

  double Reading(Wait::Kind clock) const;
  void RunCalls();
  void RunTasks(bool in_step);
  void Resume(Task& task);

  const Clock& clock_;
  std::list<Call> calls_;
  std::list<Task> tasks_;
  uint64_t tasks_started_ = 0;
};

}  // namespace vandrel
