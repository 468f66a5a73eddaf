#include <algorithm>
#include <optional>

#include "content/missions/spots.h"
#include "content/player/controls/control_keys.h"
#include "missions/actors/aircraft_ai.h"
#include "missions/actors/demolition_heli_cars_one.h"
#include "missions/actors/demolition_heli_object_one.h"
#include "missions/actors/demolition_heli_one.h"
#include "missions/scripts/demolition_heli.h"
#include "missions/scripts/demolition_heli_cars.h"
#include "missions/scripts/demolition_heli_object.h"
#include "player/control_manager.h"
#include "playtest/helicopter_pilot.h"
#include "playtest/helicopter_stick.h"
#include "playtest/missions/plans.h"
#include "playtest/pilot_hands.h"
#include "playtest/seen_motion.h"
#include "vehicles/helicopter/helicopter_physics.h"
#include "vehicles/weapons/weapon_system.h"

namespace vandrel {
namespace {

Vec3 Here() { return FlownHelicopter().Owner().Position(); }

/// The fire button, as a thumb works it: pressed and let go by turns while it should fire.
class Trigger {
 public:
  void Work(bool fire) {
    const bool down = fire && !down_;
    Hold(keys::kHelicopterAction, down);
    down_ = down;
  }

 private:
  bool down_ = false;
};

/// Whether the banner sends the player back to land, as it does once the job is done.
bool IsSentToLand() { return MissionRun::Says("! Go "); }

/// Whether the pod, which looks along the nose, pitch included, has the point in its sights.
bool InSights(Vec3 point, float range, float degrees = 5) {
  const Vec3 way = point - Here();
  return Length(way) < range && Angle(way, FlownHelicopter().Owner().Forward()) < degrees;
}

/// Hunts the cars down one by one from behind and above, and fires as each comes into its sights.
void StopTheGangsters(MissionRun& run) {
  const auto& script = run.Script<DemolitionHeliCars>();
  auto pilot = run.Hire<HelicopterPilot>();
  pilot.LiftOff(20);
  Trigger trigger;
  bool photographed = false;
  std::optional<double> fired;
  const DemolitionHeliCarsOne* watched = nullptr;
  SeenMotion seen_prey;
  pilot.Until(
      "hunting the cars", 150, [] { return IsSentToLand(); },
      [&] {
        const DemolitionHeliCarsOne* prey = nullptr;
        for (const Ref<DemolitionHeliCarsOne>& car : script.AllDestroyObject) {
          if (!car || car->isDead) continue;
          if (!prey || Distance(car->Owner().Position(), Here()) <
                           Distance(prey->Owner().Position(), Here())) {
            prey = car.Get();
          }
        }
        if (!prey) {
          // All are stopped: it hovers while it waits for the word to land.
          HoldNose(FlownHelicopter().Owner().Euler().y);
          HoldGroundSpeed(kZero);
          HoldVerticalSpeed(0);
          return trigger.Work(false);
        }
        const Vec3 car = prey->Owner().Position();
        if (prey != watched) seen_prey = {};
        watched = prey;
        const Vec3 velocity = Motion(seen_prey, car, prey->Owner().Get<RigidBody>()->Velocity());
        const Vec3 along = Length(Utils::ProjectXZ(velocity)) > 3
                               ? Normalized(Utils::ProjectXZ(velocity))
                               : Normalized(Utils::ProjectXZ(car - Here()));
        const Vec3 station = car - along * 140.0f + kUp * 18.0f;
        HelicopterPilot::SteerToHover(station, {.Clearance = 6, .Facing = Heading(car - Here())},
                                      velocity);
        // The first rocket on its way to the marked car.
        const bool fire = InSights(car, 175);
        if (fire && !fired) fired = Time::Now();
        if (fired && !photographed && Time::Now() > *fired + 0.5) {
          photographed = true;
          run.Photograph();
        }
        trigger.Work(fire);
      });
  trigger.Work(false);
  pilot.LandAt(ReadSpot(run.Row["finish"]["at"]).Position);
}

/// Keeps on the aircraft's tail, low enough that the sight lies on it, and fires once the order has
/// come, one rocket at a time, where the aircraft will be when the rocket gets there.
void ShootDownTheAircraft(MissionRun& run) {
  const auto& script = run.Script<DemolitionHeli>();
  const AircraftAI& hijacked = *script.myAi1;
  const DemolitionHeliOne& target = *script.AllDestroyObject.front();
  const WeaponSystem& pod = *script.myRockets;
  auto pilot = run.Hire<HelicopterPilot>();
  pilot.LiftOff(10);
  Trigger trigger;
  std::optional<double> damaged;
  bool photographed = false;
  double last_look = 0;  // game seconds
  float last_off = 0;    // metres that the sight passed above the aircraft then
  pilot.Until(
      "chasing the aircraft", 150, [] { return IsSentToLand(); },
      [&] {
        if (IsSentToLand()) return trigger.Work(false);
        const Vec3 aim = target.Aim->Position();
        const Vec3 velocity = hijacked.Owner().Forward() * hijacked.Speed();
        const Vec3 along = Normalized(Utils::ProjectXZ(hijacked.Owner().Forward()));
        const Vec3 sight = Normalized(pod.ViseurPos->Position() - pod.Owner().Position());

        // Where the aircraft will be when a rocket fired now reaches it, and how far the sight
        // passes from there.
        const float range = Distance(pod.Owner().Position(), aim);
        const float closing = std::max(FlownHelicopter().Speed - hijacked.Speed(), 0.0f);
        const float flight = (-closing + std::sqrt(closing * closing + 100 * range)) / 50;
        const Vec3 lead = aim + velocity * flight - pod.Owner().Position();
        const Vec3 off = lead - sight * Dot(lead, sight);

        constexpr float kBehind = 75;
        Vec3 station = aim - along * kBehind;
        station.y = Here().y + 2.5f * off.y;
        HelicopterPilot::SteerToHover(station, {.Clearance = 10, .Facing = Heading(aim - Here())},
                                      velocity);
        // The sight sweeps up and down across it, so it fires for where the sight will be when
        // the thumb comes down.
        const double now = Time::Now();
        const float sweep = last_look > 0 && now > last_look
                                ? (off.y - last_off) / static_cast<float>(now - last_look)
                                : 0;
        last_look = now;
        last_off = off.y;
        const float soon = off.y + sweep * HandsLag();
        const bool ordered = Config::MyControl->goActionHeliFire->IsActive();
        const bool lined_up = std::abs(soon) < 0.8f && Length(Utils::ProjectXZ(off)) < 2.5f;
        trigger.Work(ordered && !Object::Find("Rocket") && range < 130 && lined_up);

        // The aircraft trailing smoke after its second hit.
        if (target.NbImpact == 2 && !damaged) damaged = Time::Now();
        if (damaged && !photographed && Time::Now() > *damaged + 0.8) {
          photographed = true;
          run.Photograph();
        }
      });
  trigger.Work(false);
  pilot.LandAt(ReadSpot(run.Row["finish"]["at"]).Position);
}

/// Waits for the order where it took off, and so lets the aircraft fly away.
void LoseTheAircraft(MissionRun& run) {
  auto pilot = run.Hire<HelicopterPilot>();
  pilot.LiftOff(20);
  pilot.HoverAt(Here(), 3);
  run.Play.Await("the time to run out", 200, [&] { return run.IsOver(); });
}

/// Where to stop to fire at an obstacle: along the road, on whichever side lies lower, and only a
/// little above it, so that the rockets come in nearly level.
Vec3 Standoff(const DemolitionHeliObjectOne& obstacle) {
  const Object& place = obstacle.Owner();
  Vec3 best;
  for (const float side : {1.0f, -1.0f}) {
    Vec3 station = place.Position() + Utils::ProjectXZ(place.Forward()) * (85 * side);
    station.y = std::max(place.Position().y + 4, SkylineAt(station) + 6);
    if (side > 0 || station.y < best.y) best = station;
  }
  return best;
}

/// Stops to aim at each obstacle in turn, the nearest first, and fires one rocket at a time.
void ClearTheRoad(MissionRun& run) {
  const auto& script = run.Script<DemolitionHeliObject>();
  auto pilot = run.Hire<HelicopterPilot>();
  pilot.LiftOff(15);
  Trigger trigger;
  const DemolitionHeliObjectOne* aimed_at = nullptr;
  Vec3 station;
  int cleared = 0;
  double settled = 0;
  bool photographed = false;
  std::optional<double> shot;
  pilot.Until(
      "clearing the road", 240, [] { return IsSentToLand(); },
      [&] {
        const DemolitionHeliObjectOne* next = nullptr;
        for (const Ref<DemolitionHeliObjectOne>& each : script.AllDestroyObject) {
          if (each->isDead) continue;
          if (!next || Distance(each->Owner().Position(), Here()) <
                           Distance(next->Owner().Position(), Here())) {
            next = each.Get();
          }
        }
        if (!next) return trigger.Work(false);
        const Vec3 target = next->Aim->Position();
        // The first obstacle as it flies apart.
        if (script.DestroyObjects > 0 && !shot) shot = Time::Now();
        if (shot && !photographed && Time::Now() > *shot + 0.3) {
          photographed = true;
          run.Photograph();
        }
        // The pieces of the last one fly far, so it waits where it is until they are down.
        if (script.DestroyObjects > cleared) {
          cleared = script.DestroyObjects;
          settled = Time::Now() + 7;
        }
        if (Time::Now() < settled) {
          HelicopterPilot::SteerToHover(station);
          return trigger.Work(false);
        }
        if (next != aimed_at) {
          aimed_at = next;
          station = Standoff(*next);
        }
        // The way to a station may lead over the next obstacle, which stands too narrow for the
        // look ahead to see: it keeps well above the road until it nears the station.
        HelicopterPilot::SteerToHover(station,
                                      {.Clearance = 15, .Facing = Heading(target - Here())});
        const bool steady = Distance(Here(), station) < 6 && FlownHelicopter().Speed < 1.5f;
        const bool fire = steady && !Object::Find("Rocket") && InSights(target, 150, 4);
        trigger.Work(fire);
      });
  trigger.Work(false);
  pilot.LandAt(ReadSpot(run.Row["finish"]["at"]).Position);
}

/// Flies off the other way, and waits for the clock.
void LetThemGo(MissionRun& run) {
  auto pilot = run.Hire<HelicopterPilot>();
  pilot.LiftOff(20);
  const Vec3 away = FlownHelicopter().Owner().WorldPose().Point({0, 30, -300});
  pilot.HoverAt(away, 3);
  run.Play.Await("the time to run out", 200, [&] { return run.IsOver(); });
}

}  // namespace

PlanBook DemolitionPlans() {
  return {
      {"DemolitionHeli", {ShootDownTheAircraft, {{"You took too much time...", LoseTheAircraft}}}},
      {"DemolitionHeliCars", {StopTheGangsters, {{"You took too much time...", LetThemGo}}}},
      {"DemolitionHeliObject", {ClearTheRoad}},
  };
}

}  // namespace vandrel
