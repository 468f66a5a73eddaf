/*
 * Moves a component through waking, running and finishing, and passes its delayed calls and
 * routines to the world's scheduler. Refresh compares the flags with the owner's state and makes
 * the callbacks that are due; SetEnabled, Finish and the owning object lead into it.
 */
#include "platform/scene/component.h"

#include "platform/scene/fault.h"
#include "platform/scene/world.h"

namespace vandrel {
namespace {

Scheduler& Timers() { return World::Current().Timers; }

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before waking, the flag is just noted; the Refresh that wakes it reads the flag afterwards.
  if (awake_) Refresh();
}

void Component::Remove() { World::Current().Doom(*this); }

// Any of the callbacks may switch things again, so the state is read afresh after each.
void Component::Refresh() {
  if (finished_) return;
  // The flag is set before the callback, so a nested Refresh cannot wake it twice.
  if (owner_->IsActive() && !std::exchange(awake_, true)) Guarded(*this, [this] { OnWake(); });

  const bool should_run = enabled_ && owner_->IsActive();
  if (running_ == should_run) return;
  // Recorded before the callback, so that if OnEnable disables the component, the nested Refresh
  // sees it running and calls OnDisable.
  running_ = should_run;
  if (should_run) {
    World::Current().Enlist(*this);
    Guarded(*this, [this] { OnEnable(); });
  } else {
    World::Current().Delist(*this);
    Guarded(*this, [this] { OnDisable(); });
  }
}

void Component::Finish() {
  // Delivers any change still due, since finished_ turns later calls away.
  Refresh();
  if (std::exchange(finished_, true)) return;
  if (awake_) Guarded(*this, [this] { OnDestroy(); });
}

void Component::Schedule(MethodId method, std::function<void()> call, float delay, float period) {
  Timers().Schedule(*this, method, std::move(call), delay, period);
}

bool Component::IsInvoking(MethodId method) const { return Timers().IsScheduled(*this, method); }
void Component::CancelInvoke(MethodId method) { Timers().Cancel(*this, method); }
void Component::CancelInvokes() { Timers().CancelAll(*this); }

RoutineId Component::Start(Routine routine) {
  if (!owner_->IsActive() || !IsAlive()) return {};
  has_run_routines_ = true;
  return Timers().Start(*this, std::move(routine));
}

void Component::Stop(RoutineId routine) { Timers().Stop(routine); }

void Component::StopRoutines() {
  if (has_run_routines_) Timers().StopAll(*this);
}

}  // namespace vandrel
