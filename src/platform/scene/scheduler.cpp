/*
 * Runs delayed calls and routines against the shared clock, each entry tied to a weak owner.
 * Clearing that owner is how an entry is cancelled or finished, and the destruction of the owner
 * has the same effect. RunFrame removes such entries after both passes, while RunStep only resumes
 * routines that wait for a step.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>
#include <vector>

#include "platform/scene/fault.h"

namespace vandrel {
namespace {

/// Seconds. Fifty frames of 0.02 s add up to a hair under one second.
constexpr double kSlack = 1e-5;

}  // namespace

void Scheduler::Schedule(Tracked& owner, MethodId method, std::function<void()> call, float delay,
                         float period) {
  calls_.push_back({owner, method, std::move(call), clock_.Now + delay, period});
}

bool Scheduler::IsScheduled(const Tracked& owner, MethodId method) const {
  return std::ranges::any_of(calls_, [&](const Call& call) {
    return call.Owner.Get() == &owner && call.Method == method;
  });
}

void Scheduler::Cancel(const Tracked& owner, MethodId method) {
  for (Call& call : calls_) {
    if (call.Owner.Get() == &owner && call.Method == method) call.Owner = nullptr;
  }
}

void Scheduler::CancelAll(const Tracked& owner) {
  for (Call& call : calls_) {
    if (call.Owner.Get() == &owner) call.Owner = nullptr;
  }
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  const RoutineId id{++tasks_started_};
  tasks_.push_back({owner, id, std::move(routine)});
  // The routine runs to its first wait inside this call, so it may already have ended when the id
  // is returned.
  Resume(tasks_.back());
  return id;
}

void Scheduler::Stop(RoutineId id) {
  const auto found = std::ranges::find(tasks_, id, &Task::Id);
  if (found != tasks_.end()) found->Owner = nullptr;
}

void Scheduler::StopAll(const Component& owner) {
  for (Task& task : tasks_) {
    if (task.Owner.Get() == &owner) task.Owner = nullptr;
  }
}

void Scheduler::RunFrame() {
  RunCalls();
  RunTasks(false);
  calls_.remove_if([](const Call& call) { return !call.Owner; });
  tasks_.remove_if([](const Task& task) { return !task.Owner; });
}

void Scheduler::RunStep() { RunTasks(true); }

double Scheduler::Reading(Wait::Kind clock) const {
  switch (clock) {
    case Wait::Kind::Frame:
      return static_cast<double>(clock_.Frames);
    case Wait::Kind::Step:
      return static_cast<double>(clock_.Steps);
    case Wait::Kind::GameTime:
      return clock_.Now;
    case Wait::Kind::RealTime:
      break;
  }
  return clock_.RealNow;
}

void Scheduler::RunCalls() {
  // Collected before any runs, so a call scheduled by another waits for a later frame. List nodes
  // stay put, which keeps these pointers valid.
  std::vector<Call*> due;
  for (Call& call : calls_) {
    if (call.Due <= clock_.Now + kSlack) due.push_back(&call);
  }
  std::ranges::stable_sort(due, {}, &Call::Due);

  for (Call* call : due) {
    // An earlier call in this pass may have cancelled this one or destroyed its owner.
    if (!call->Owner) continue;
    if (call->Period > 0) {
      // Due 1.0 with period 0.5 moves to 1.5; if the clock already reads 3.0 it moves to 3.0, so
      // missed rounds are dropped, not made up.
      call->Due = std::max(call->Due + call->Period, clock_.Now);
    } else {
      // Cleared before the call runs, so the code inside can schedule itself anew.
      call->Owner = nullptr;
    }
    Guarded(*call, call->Run);
  }
}

void Scheduler::RunTasks(bool in_step) {
  for (Task& task : tasks_) {
    if (!task.Owner || (task.WaitsFor == Wait::Kind::Step) != in_step) continue;
    // A wait begun in this frame never ends in it, even Seconds(0) or a routine started during
    // this loop.
    if (!in_step && task.Since == clock_.Frames) continue;
    if (task.Until <= Reading(task.WaitsFor) + kSlack) Resume(task);
  }
}

void Scheduler::Resume(Task& task) {
  const Wait* wait = nullptr;
  Guarded(*task.Owner, [&] { wait = task.Code.Resume(); });
  // Null when the routine has ended, and also when it threw before returning a wait.
  if (!wait) {
    task.Owner = nullptr;
    return;
  }
  task.WaitsFor = wait->For;
  // Frames(2) begun in frame 10 gives 12.
  task.Until = Reading(wait->For) + wait->Amount;
  task.Since = clock_.Frames;
}

}  // namespace vandrel
