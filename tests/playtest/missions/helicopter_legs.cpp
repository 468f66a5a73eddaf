/*
 * Flies the shared legs of a helicopter mission, each ended by what the world shows: a mark gone
 * inactive, or the run being over.
 */
#include "playtest/missions/helicopter_legs.h"

#include "content/missions/spots.h"
#include "playtest/helicopter_stick.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

HelicopterPilot LiftOff(MissionRun& run) {
  auto pilot = run.Hire<HelicopterPilot>();
  run.WorkChecklist();
  pilot.LiftOff(12);
  return pilot;
}

void FlyThrough(HelicopterPilot& pilot, const Ref<Object>& mark, HoverStyle style) {
  pilot.Until(
      "flying at a mark", 120, [&] { return !mark || !mark->IsActive(); },
      [&] { HelicopterPilot::SteerAt(mark->Position(), style); });
}

void LandAtFinish(MissionRun& run, HelicopterPilot& pilot) {
  if (run.IsOver()) return;
  const Vec3 pad = ReadSpot(run.Row["finish"]["at"]).Position;
  // Goes 30 metres above the pad first, so that LandAt begins its descent from over it.
  pilot.FlyTo(pad + kUp * 30.0f, {40});
  pilot.LandAt(pad, {20});
  run.Play.Await("the win", 10, [&] { return run.IsOver(); });
}

}  // namespace vandrel
