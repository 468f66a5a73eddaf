#include "content/missions/spots.h"
#include "missions/blocks/rings.h"
#include "player/character/character.h"
#include "playtest/foot_pilot.h"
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
  for (int passed = 0; script.CurrentCheck->Owner().IsActive() && !run.IsOver(); ++passed) {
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

/// Out of the dead helicopter, and down onto the pad under the canopy.
void BailOutOntoThePad(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  FlyRings(run, pilot);
  run.Play.Await("the engine to die", 10, [] { return Playthrough::Shown("JUMP OUT"); });
  run.Play.Wait(1);
  run.Photograph();
  run.Play.Press("JUMP OUT");
  FootPilot walker([&] { run.Play.Frame(); });
  const Vec3 pad = ReadSpot(run.Row["finish"]["at"]).Position;
  walker.GlideTo(pad);
  if (!run.IsOver()) walker.WalkTo(pad);
  run.Play.Await("the win", 10, [&] { return run.IsOver(); });
}

}  // namespace

PlanBook HelicopterPlans() {
  return {
      {"TutorialHeli", {RingsAndLanding, {{"You have missed a checkpoint...", SkipARing}}}},
      {"EmergencyCopter", {BailOutOntoThePad, {{"You have missed a checkpoint...", SkipARing}}}},
  };
}

}  // namespace vandrel
