#include "content/missions/spots.h"
#include "missions/blocks/rings.h"
#include "missions/scripts/emergency_landing.h"
#include "playtest/aeroplane_stick.h"
#include "playtest/missions/aeroplane_legs.h"
#include "playtest/missions/plans.h"

namespace vandrel {
namespace {

/// A stretch of open water through the spot, as long as a runway, along the spot's own heading.
Runway SeaLane(const Pose& middle) {
  constexpr float kLength = 1400, kWidth = 100;
  return FromNearerEnd(
      {"sea", {middle.Point({0, 0, -kLength / 2}), middle.Rotation}, kLength, kWidth},
      FlownAeroplane().Owner().Position());
}

/// Comes down on the water and brakes until it lies still.
void Ditch(MissionRun& run, AeroplanePilot& pilot, const Pose& middle) {
  if (run.IsOver()) return;
  pilot.Land(SeaLane(middle));
  pilot.Stop();
}

void DitchAfterGearFailure(MissionRun& run) {
  const auto& script = run.Script<EmergencyLanding>();
  AeroplanePilot pilot = Depart(run);
  pilot.Until(
      "flying for Port City", 60, [&] { return script.stepWarning == 1; },
      [&] { AeroplanePilot::SteerAt(script.DestinationPos1->Position(), {0.8f}); });
  const double turned = Time::Now() + 5;
  pilot.Until(
      "turning back", 6, [&] { return Time::Now() > turned; },
      [&] { AeroplanePilot::SteerAt(script.Star1Pos->Position(), {0.8f}); });
  run.Photograph();
  FlyThrough(pilot, script.Star1Pos, {0.7f, 0});
  Ditch(run, pilot, ReadSpot(run.Row["ditch"]["at"]));
}

Vec3 Here() { return FlownAeroplane().Owner().Position(); }

/// Flies the rings in their order, and each bonus star on the way that lies nearer than the next.
void FlyRingsAndStars(MissionRun& run, AeroplanePilot& pilot) {
  const MissionScript& script = run.Script();
  const auto nearer = [&](const Ref<Object>& star, const Object& ring) {
    return star && star->IsActive() &&
           Distance(Here(), star->Position()) < Distance(Here(), ring.Position());
  };
  for (int passed = 0; !script.isMissionOK && !run.IsOver(); ++passed) {
    Object& ring = script.CurrentCheck->Owner();
    for (const Ref<Object>& star : {script.Star1Pos, script.Star2Pos}) {
      if (nearer(star, ring)) FlyThrough(pilot, star, {0.7f, 0});
    }
    if (passed == 1) run.Photograph();
    FlyThrough(pilot, ring, {0.75f, 0});
  }
  for (const Ref<Object>& star : {script.Star1Pos, script.Star2Pos}) FlyThrough(pilot, star);
}

void FlyThroughTheStorm(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  FlyRingsAndStars(run, pilot);
  if (!run.IsOver()) pilot.Land(FinishRunway(run));
}

void MissARing(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  FlyThrough(pilot, run.Script().FirstCheck->nextCheck->Owner());
}

}  // namespace

PlanBook AirMissionPlans() {
  return {
      {"EmergencyLanding", {DitchAfterGearFailure}},
      {"TempestMain", {FlyThroughTheStorm, {{"You have missed a checkpoint...", MissARing}}}},
  };
}

}  // namespace vandrel
