// Plans for the missions on the water and on the road.

#include "content/island/island.h"
#include "content/missions/spots.h"
#include "core/layers.h"
#include "core/utils.h"
#include "missions/blocks/rings.h"
#include "missions/scripts/checkpoint_car.h"
#include "missions/scripts/race_main.h"
#include "missions/scripts/tutorial_boat.h"
#include "platform/physics/physics.h"
#include "playtest/boat_pilot.h"
#include "playtest/car_pilot.h"
#include "playtest/missions/plans.h"
#include "playtest/runner.h"
#include "ui/hud/map_gui.h"
#include "ui/manage_dialog.h"
#include "vehicles/boat/boat_physics.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {
namespace {

Vec3 BoatAt() { return FlownBoat().Owner().Position(); }
Vec3 CarAt() { return DrivenCar().Owner().Position(); }

/// Out from the berth, straight ahead.
BoatPilot CastOff(MissionRun& run) {
  auto pilot = run.Hire<BoatPilot>();
  pilot.SailTo(ReadSpot(run.Row["spawn"]["at"]).Point({0, 0, 60}), 8);
  return pilot;
}

/// A point on the line through a mark along `axis`, some way on from the vehicle, so that steering
/// at it brings the vehicle onto the line well before the mark.
Vec3 OnTheLine(Vec3 here, Vec3 mark, Vec3 axis) {
  const float along = Dot(here - mark, axis);
  return mark + axis * (along + std::max(15.0f, 0.5f * std::abs(along)));
}

/// The point to steer at for `aim`: itself while the way there looks clear, or else the nearest
/// way round whatever is seen in it, a buoy, a boat or the shore.
Vec3 ClearWayTo(Vec3 aim) {
  constexpr float kWatched = 60;  // metres ahead
  constexpr float kBeam = 3;      // metres each side of the middle of the hull, and to spare
  const LayerMask solids =
      ~MaskOf(WaterLayer, PlayerVehicleLayer, PlayerCharacterLayer, SlungToolLayer);
  const Vec3 way = Utils::ProjectXZ(aim - BoatAt());
  const float range = std::min(Length(way) - kBeam, kWatched);
  if (range <= 0) return aim;
  for (float off = 0; off <= 60; off += 5) {
    for (const float side : {1.0f, -1.0f}) {
      const Vec3 ahead = AngleAxis(side * off, kUp) * Normalized(way);
      if (!Physics::SphereCast(BoatAt() + kUp * 0.5f, kBeam, ahead, range, solids,
                               Triggers::Skip)) {
        return off == 0 ? aim : BoatAt() + ahead * range;
      }
    }
  }
  return aim;
}

/// Through a ring along its axis, or through a bonus star on the line that it is first seen on.
void SailThrough(BoatPilot& pilot, Object& mark, float speed) {
  const Ref<Object> held = mark;
  const bool ring = mark.Get<CheckOne>() != nullptr;
  const Vec3 axis =
      Normalized(Utils::ProjectXZ(ring ? mark.Forward() : mark.Position() - BoatAt()));
  const Vec3 centre = mark.Position();
  pilot.Until(
      "sailing through a mark", 90, [&] { return !held || !held->IsActive(); },
      [&] {
        // Once past it, it comes back round through its middle.
        const bool past = Dot(BoatAt() - centre, axis) > 3;
        BoatPilot::SteerAt(ClearWayTo(past ? centre : OnTheLine(BoatAt(), centre, axis)), speed);
      });
}

void SailTheCourse(MissionRun& run) {
  BoatPilot pilot = CastOff(run);
  const MissionScript& script = run.Script();
  const float flat_out = FlownBoat().maxVelocity;
  for (int passed = 0; run.LitRing() && !run.IsOver(); ++passed) {
    const Ref<Object>& star = script.Star1Pos;
    Object& ring = *run.LitRing();
    if (star && star->IsActive() &&
        Distance(BoatAt(), star->Position()) < Distance(BoatAt(), ring.Position())) {
      SailThrough(pilot, *star, flat_out);
      continue;
    }
    if (passed == 2) run.Photograph();
    SailThrough(pilot, ring, flat_out);
  }
}

void SailToTheSecondRing(MissionRun& run) {
  BoatPilot pilot = CastOff(run);
  SailThrough(pilot, run.Script().FirstCheck->nextCheck->Owner(), 12);
}

void StopAfterTheFirstRing(MissionRun& run) {
  BoatPilot pilot = CastOff(run);
  const auto& script = run.Script<TutorialBoat>();
  const MapGui& map = *Config::MyManageDialog->myMap;
  // The first ring blinks, but the map shows the way only once the clock runs.
  if (!script.isStarted && map.Destination) throw CaseFailure("the map leads before the start");
  SailThrough(pilot, script.FirstCheck->Owner(), 12);
  if (map.Destination.Get() != &script.CurrentCheck->Owner()) {
    throw CaseFailure("the map does not lead to the second ring");
  }
  pilot.Stop();
  run.Play.Await("the time to run out", 120, [&] { return run.IsOver(); });
}

/// Through a ring along its axis, in short hops at a point that slides along the axis ahead.
void DriveThrough(CarPilot& pilot, Object& ring, float kmh) {
  const Ref<Object> held = ring;
  const Vec3 centre = ring.Position(), axis = Normalized(Utils::ProjectXZ(ring.Forward()));
  while (held && held->IsActive() && !pilot.Interrupted()) {
    const Vec3 here = CarAt();
    // Once past it, it comes back round through its middle.
    const Vec3 aim = Dot(here - centre, axis) > 2 ? centre : OnTheLine(here, centre, axis);
    const float distance = Length(Utils::ProjectXZ(aim - here));
    pilot.DriveTo(aim, kmh, std::max(distance - 2, 1.5f));
  }
}

void DriveTheRings(MissionRun& run) {
  auto pilot = run.Hire<CarPilot>();
  for (int passed = 0; run.LitRing() && !run.IsOver(); ++passed) {
    if (passed == 3) run.Photograph();
    DriveThrough(pilot, *run.LitRing(), 55);
  }
}

void SkipTheFirstRing(MissionRun& run) {
  auto pilot = run.Hire<CarPilot>();
  const CheckOne& first = *run.Script().FirstCheck;
  const Object& ring = first.Owner();
  pilot.DriveTo(ring.Position() + ring.Right() * 16.0f, 40, 4);
  pilot.DriveTo(first.nextCheck->Owner().Position(), 40, 2);
}

void Idle(MissionRun& run) {
  auto pilot = run.Hire<CarPilot>();
  pilot.DriveTo(CarAt() + DrivenCar().Owner().Forward() * 6.0f, 10, 3);
  pilot.Stop();
  run.Play.Await("the time to run out", 120, [&] { return run.IsOver(); });
}

/// On the line with the rivals, at the countdown's "1". The race begins just after the plan.
void ShootTheCountdown(MissionRun& run) {
  run.Play.Wait(5.2f);
  run.Photograph();
}

/// Round the circuit for every lap, on the lane that it starts in.
void RaceTheCars(MissionRun& run) {
  const auto& race = run.Script<RaceMain>();
  const Road& circuit = Island().RoadNamed(run.Row["course"]["road"].As<std::string>());
  const Vec3 ahead = Normalized(circuit.Line[1] - circuit.Line[0]);
  std::vector<Vec3> line;
  for (int lap = 0; lap < race.TotalLap; ++lap)
    std::ranges::copy(circuit.Line, std::back_inserter(line));
  // On over the line, so that it does not ease off before it.
  std::copy_n(circuit.Line.begin(), std::min<size_t>(circuit.Line.size(), 30),
              std::back_inserter(line));
  const float lane = Dot(CarAt() - circuit.Line.front(), Normalized(Cross(kUp, ahead)));

  ShootTheCountdown(run);
  run.Play.Await("the start", 15, MissionRun::CountdownSaysGo);
  CarPilot pilot([&] { run.Play.Frame(); });
  pilot.Interrupted = [&run] { return run.IsOver(); };
  pilot.Grip = 9;  // as a racing driver dares
  pilot.DriveAlong(line, std::vector<float>(line.size(), lane), 200);
}

/// Through each ring as it is lit, and on over the line that the map leads to.
void RaceTheBoats(MissionRun& run) {
  auto pilot = run.Hire<BoatPilot>();
  ShootTheCountdown(run);
  run.Play.Await("the start", 15, MissionRun::CountdownSaysGo);
  const float speed = FlownBoat().currentMaxVelocity;
  while (Object* ring = run.LitRing()) {
    if (run.IsOver()) return;
    SailThrough(pilot, *ring, speed);
  }
  const Object* finish = MissionRun::MapLeadsTo();
  if (!finish) throw CaseFailure("the map leads nowhere after the last ring");
  const Vec3 line = finish->Position(), on = Normalized(Utils::ProjectXZ(line - BoatAt()));
  pilot.SailTo(line + on * 40.0f, speed, 10);
}

void SkipTheFirstGate(MissionRun& run) {
  auto pilot = run.Hire<BoatPilot>();
  run.Play.Await("the start", 15, MissionRun::CountdownSaysGo);
  // Wide of the lit ring, and on through the one after it.
  const Object& first = *run.LitRing();
  pilot.SailTo(first.Position() + first.Right() * 30.0f, 15, 10);
  SailThrough(pilot, run.Script().FirstCheck->nextCheck->Owner(), 15);
}

}  // namespace

PlanBook GroundPlans() {
  return {
      {"TutorialBoat",
       {SailTheCourse,
        {{"You have missed a checkpoint...", SailToTheSecondRing},
         {"Time is out...", StopAfterTheFirstRing}}}},
      {"CheckpointCar",
       {DriveTheRings,
        {{"You have missed a checkpoint...", SkipTheFirstRing},
         {"You take too much time...", Idle}}}},
      {"RaceMain", {RaceTheCars}},
      {"RaceBoat", {RaceTheBoats, {{"You have missed a checkpoint...", SkipTheFirstGate}}}},
  };
}

}  // namespace vandrel
