/*
 * Gives aeroplane plans their common start and end: take-off after the checklist, flight at a
 * mark, and a landing that rolls into the finish zone. The runway and zone come from the mission's
 * row, and the pilot repeats each steering step until its done test holds.
 */
#include "playtest/missions/aeroplane_legs.h"

#include "content/island/island.h"
#include "content/missions/spots.h"
#include "playtest/aeroplane_stick.h"
#include "vehicles/aircraft/aircraft_physics.h"

namespace vandrel {

AeroplanePilot Depart(MissionRun& run) {
  auto pilot = run.Hire<AeroplanePilot>();
  run.WorkChecklist();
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
  // Into the fence of light that marks the end zone, far enough to stop inside it.
  constexpr float kWithin = 20;  // metres
  const Pose zone = ReadSpot(run.Row["finish"]["at"]);
  // Both half extents shrink by the margin, so a zone of 100 by 300 leaves 30 and 130; each side
  // must exceed 40 for the test below to hold anywhere.
  const Vec2 half = run.Row["finish"]["size"].As<Vec2>() / 2.0f - kWithin;
  const auto inside = [&] {
    // Turned into the zone's own axes, so the box test works for a zone at any heading; height is
    // ignored.
    const Vec3 at = Inverse(zone.Rotation) * (FlownAeroplane().Owner().Position() - zone.Position);
    return std::abs(at.x) < half.x && std::abs(at.z) < half.y;
  };
  pilot.Until("rolling to the end zone", 60, inside, [&] {
    HoldNoseWheel(Heading(zone.Position - FlownAeroplane().Owner().Position()));
    HoldThrottle(0.35f);
  });
  pilot.Stop();
}

}  // namespace vandrel
