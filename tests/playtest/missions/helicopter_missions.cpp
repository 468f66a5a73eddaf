#include "missions/blocks/rings.h"
#include "playtest/helicopter_stick.h"
#include "playtest/missions/helicopter_legs.h"
#include "playtest/missions/plans.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

Vec3 Here() { return FlownHelicopter().Owner().Position(); }

/// Each ring in turn, and the star on the way when it is nearer than the ring.
void FlyRings(MissionRun& run, HelicopterPilot& pilot) {
  const MissionScript& script = run.Script();
  for (int passed = 0; !script.isMissionOK && !run.IsOver(); ++passed) {
    const Ref<Object> ring = script.CurrentCheck->Owner();
    const Ref<Object>& star = script.Star1Pos;
    if (star && star->IsActive() &&
        Distance(Here(), star->Position()) < Distance(Here(), ring->Position())) {
      FlyThrough(pilot, star);
    }
    if (passed == 2) run.Photograph();
    FlyThrough(pilot, ring);
  }
}

void RingsAndLanding(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  FlyRings(run, pilot);
  LandAtFinish(run, pilot);
}

void SkipARing(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  const CheckOne& first = *run.Script().FirstCheck;
  pilot.FlyTo(first.Owner().Position() + kUp * 40.0f, {30});
  FlyThrough(pilot, first.nextCheck->Owner());
}

}  // namespace

PlanBook HelicopterPlans() {
  return {
      {"TutorialHeli", {RingsAndLanding, {{"You have missed a checkpoint...", SkipARing}}}},
  };
}

}  // namespace vandrel
