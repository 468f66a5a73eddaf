#include "playtest/missions/aeroplane_legs.h"

#include "content/island/island.h"
#include "content/missions/spots.h"
#include "playtest/aeroplane_stick.h"
#include "vehicles/aircraft/aircraft_physics.h"

namespace vandrel {

AeroplanePilot Depart(MissionRun& run) {
  auto pilot = run.Hire<AeroplanePilot>();
  if (run.Script().myCheckList) run.WorkChecklist();
  pilot.TakeOffAhead();
  return pilot;
}

void FlyThrough(AeroplanePilot& pilot, const Ref<Object>& mark, FlightStyle style) {
  pilot.Until(
      "flying at a mark", 120, [&] { return !mark || !mark->IsActive(); },
      [&] { AeroplanePilot::SteerAt(mark->Position(), style); });
}

Runway FinishRunway(const MissionRun& run) {
  const Runway& strip = Island().RunwayNamed(run.Row["finish"]["at"]["runway"].As<std::string>());
  return FromNearerEnd(strip, FlownAeroplane().Owner().Position());
}

void Arrive(MissionRun& run, AeroplanePilot& pilot) {
  if (run.IsOver()) return;
  pilot.Land(FinishRunway(run));
  const Vec3 middle = ReadSpot(run.Row["finish"]["at"]).Position;
  pilot.Until(
      "rolling to the end zone", 60, [&] { return run.Script().IsInEndTrigger; },
      [&] {
        HoldNoseWheel(Heading(middle - FlownAeroplane().Owner().Position()));
        HoldThrottle(0.35f);
      });
  pilot.Stop();
}

}  // namespace vandrel
