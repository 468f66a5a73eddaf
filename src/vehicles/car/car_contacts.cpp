// What the car meets: traffic, walls, ferries, dead zones and the sea.

#include "core/layers.h"
#include "core/particle_system_extension.h"
#include "core/utils.h"
#include "missions/vandrel.h"
#include "player/character/character.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {
namespace {

constexpr float kHardHit = 0.75f;  ///< of the base restrictor: slower hits knock nothing off

}  // namespace

void CarPhysics::OnCollisionEnter(const Collision& collision) {
  KeepMotionThrough(collision);
  KnockPanelOff(collision);
}

// The car drives on as if it had hit nothing, by taking back the velocities that OnStep stored
// before the collision.
void CarPhysics::KeepMotionThrough(const Collision& collision) {
  const Object& other = collision.Other.Owner();
  if (other.Tag() != "RigidKine" && other.Tag() != "TrafficCar") return;
  if (other.Tag() == "TrafficCar") {
    // Traffic turns dynamic when hit, so that it can be pushed aside. This happens even if the
    // player's car is parked.
    if (RigidBody* traffic = other.GetAbove<RigidBody>()) traffic->SetKinematic(false);
  }
  if (thisRigidbody->IsKinematic()) return;  // parked: it has no motion of its own to keep
  thisRigidbody->SetVelocity(currentVel);
  thisRigidbody->SetAngularVelocity(currentVelAngle);
}

void CarPhysics::KnockPanelOff(const Collision& collision) {
  const Object& other = collision.Other.Owner();
  if (other.Layer() == PlayerCharacterLayer || other.Tag() == "NoDamage") return;
  if (WaitUntilNextDestruct > 0 || collision.Contacts.empty()) return;
  if (Speed * 3.6f < CarController->maximumBrideSpeedDefaultInit * kHardHit) return;
  // The wait starts with any hit that is hard enough, even if the draw below then leaves every
  // panel on.
  WaitUntilNextDestruct = TimeBwt2Destruct;

  const Vec3 forward = Owner().Forward();
  const Vec3 towards = collision.Contacts.front().Point - Owner().Position();
  const Vec3 d = Length(towards) < 1e-5f ? kZero : Normalized(towards);
  // The sign of a flat cross product tells the side. Facing +z, a contact towards +x gives 1 * 1 -
  // 0 * 0 = 1, the right. Dead ahead gives 0 and also counts as right.
  const auto& side = d.x * forward.z - d.z * forward.x >= 0 ? destructRight : destructLeft;
  if (side.empty()) return;  // a side with nothing to lose

  const int count = static_cast<int>(side.size());
  // Starts at a random panel and goes round: with four panels and a start of 3 the order is 3, 0,
  // 1, 2. Only the first panel still on the car gets a draw, then the search ends.
  const int start = Utils::nbRandom(count);
  for (int i = 0; i < count; ++i) {
    DestructableCarPart& part = *side[(start + i) % count];
    if (part.isDestroyed) continue;
    // With OneChanceOn at 2 the draw is among four numbers, so one hit in four succeeds.
    if (Utils::nbRandom(2 * part.OneChanceOn) == 0) {
      part.Detach(*Owner().Parent(), DestructEffect);
    }
    return;
  }
  if (Config::DEBUG) Log::Info("No more destruct part");
}

void CarPhysics::FailedWater(Collider& water) {
  // Set first, since OnStep tests it: otherwise each step in the water would fail the car again.
  IsCrashed = true;
  SinkThrough(water);
  thisRigidbody->SetUseGravity(true);
  thisRigidbody->Drag = 8;
  thisRigidbody->AngularDrag = 0.8f;
  const auto sign = [] { return static_cast<float>(Utils::nbRandomSens()); };
  thisRigidbody->AddRelativeTorque({30000, 20000 * sign(), 20000 * sign()}, ForceMode::Impulse);
  if (heliSplash) Instantiate(heliSplash, {Owner().Position() + Owner().Forward() * 2.0f});
  // Switched off by hand, because OnFrame returns early for a crashed car and no longer reaches
  // ShowSpeedTrail.
  if (SpeedTrail) EnableEmission(*SpeedTrail, false);
  isSpeedTrailActive = false;
  CarController->KillEngine();
  KillOccupant(1, "Your car has crashed");
}

void CarPhysics::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.Owner().Tag();
  if (tag == "DeadZone") {
    // The loss is the zone's own: no earlier text is shown with it.
    KillOccupant(1, "");
  } else if (tag == "Moving") {
    // A ferry may have several overlapping "Moving" triggers, so they are counted. Only the first
    // entered attaches the car's parent to the ferry: after entering two and leaving one, the
    // count is 1 and the car stays aboard.
    if (nbPlatformCol++ == 0) {
      parentBeforePlatform = Owner().Parent()->Parent();
      Owner().Parent()->SetParent(other.Owner().Parent());
      isMovingPlatform = true;
    }
  } else if (tag == "DontAllege") {
    DontAllege = true;
  }
}

void CarPhysics::OnTriggerExit(Collider& other) {
  const std::string& tag = other.Owner().Tag();
  // ResetPhysics may zero the count while the car is still inside a trigger; the test keeps the
  // later exit from taking it below zero.
  if (tag == "Moving" && nbPlatformCol > 0) {
    if (--nbPlatformCol == 0) {
      Owner().Parent()->SetParent(parentBeforePlatform.Get());
      isMovingPlatform = false;
    }
  } else if (tag == "DontAllege") {
    DontAllege = false;
  }
}

}  // namespace vandrel
