#include <optional>

#include "content/missions/spots.h"
#include "content/player/controls/control_keys.h"
#include "missions/actors/demolition_heli_cars_one.h"
#include "missions/scripts/demolition_heli_cars.h"
#include "playtest/helicopter_pilot.h"
#include "playtest/helicopter_stick.h"
#include "playtest/missions/plans.h"
#include "vehicles/helicopter/helicopter_physics.h"
#include "vehicles/weapons/weapon_system.h"

namespace vandrel {
namespace {

constexpr double kShotDelay = 1.9;

Vec3 Here() { return FlownHelicopter().Owner().Position(); }

/// The fire button, as a thumb works it: pressed for a frame when it should fire, else let go.
class Trigger {
 public:
  void Work(bool fire) {
    const bool down = fire && !down_;
    if (down != down_) Input::Post(KeyEvent{keys::kHelicopterAction.Pad, down});
    down_ = down;
  }

 private:
  bool down_ = false;
};

/// Whether the pod, which looks along the nose, pitch included, has the point in its sights.
bool InSights(Vec3 point, float range) {
  const Vec3 way = point - Here();
  return Length(way) < range && Angle(way, FlownHelicopter().Owner().Forward()) < 5;
}

/// Hunts the cars down one by one from behind and above, and fires as each comes into its sights.
void StopTheGangsters(MissionRun& run) {
  const auto& script = run.Script<DemolitionHeliCars>();
  auto pilot = run.Hire<HelicopterPilot>();
  pilot.LiftOff(20);
  Trigger trigger;
  bool photographed = false;
  std::optional<double> first_shot;
  pilot.Until(
      "hunting the cars", 150, [&] { return script.isMissionOK; },
      [&] {
        const DemolitionHeliCarsOne* prey = nullptr;
        for (const Ref<DemolitionHeliCarsOne>& car : script.AllDestroyObject) {
          if (!car || car->isDead) continue;
          if (!prey || Distance(car->Owner().Position(), Here()) <
                           Distance(prey->Owner().Position(), Here())) {
            prey = car.Get();
          }
        }
        if (!prey) return trigger.Work(false);
        const Vec3 car = prey->Owner().Position();
        const Vec3 velocity = prey->Owner().Get<RigidBody>()->Velocity();
        const Vec3 along = Length(Utils::ProjectXZ(velocity)) > 3
                               ? Normalized(Utils::ProjectXZ(velocity))
                               : Normalized(Utils::ProjectXZ(car - Here()));
        const Vec3 station = car - along * 140.0f + kUp * 18.0f;
        HelicopterPilot::SteerToHover(station, {.Clearance = 6, .Facing = Heading(car - Here())},
                                      velocity);
        // The first rocket as it strikes.
        const bool fire = InSights(car, 175);
        if (fire && !first_shot) first_shot = Time::Now();
        if (first_shot && !photographed && Time::Now() > *first_shot + kShotDelay) {
          photographed = true;
          run.Photograph();
        }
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
      {"DemolitionHeliCars", {StopTheGangsters, {{"You took too much time...", LetThemGo}}}},
  };
}

}  // namespace vandrel
