#include "content/missions/spots.h"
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

}  // namespace

PlanBook AirMissionPlans() {
  return {
      {"EmergencyLanding", {DitchAfterGearFailure}},
  };
}

}  // namespace vandrel
