/*
 * Judges each touch of ground, water or obstacle as a landing or a crash, and carries the crash
 * out. Touches arrive by two ways: CheckLanding reads the front wheel during flight, and
 * OnCollisionEnter takes the collisions. Both record the impact's speeds through NoteImpact before
 * they compare them with the limits. Failures meet in Wreck, and the IsCrashed test ahead of it
 * lets only the first one through.
 */
#include "core/layers.h"
#include "core/utils.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/effects/explode_all.h"
#include "vehicles/effects/lights_manager.h"
#include "vehicles/effects/water_splash.h"
#include "vehicles/turbulence.h"

namespace vandrel {
namespace {

constexpr const char* kCrashed = "Your plane has crashed";
constexpr const char* kGearWasUp = "You forgot to extend <color=orange>Landing Gears ON</color>";

}  // namespace

void AircraftPhysics::NoteImpact(Vec3 velocity) {
  // The forward speed is taken along the nose and the other along the world's vertical. Both lose
  // their sign, so moving backwards or upwards counts as much towards the limits.
  colisionSpeedFwd = std::abs(Dot(velocity, Owner().Forward()));
  colisionSpeedDown = std::abs(velocity.y);
}

void AircraftPhysics::CheckLanding() {
  const std::optional<WheelHit> touch = FrontWheel->GroundHit();
  // SwitchFly starts currentFlyWait, so a wheel that still brushes the runway just after take-off
  // is not taken for a landing.
  if (!touch || !touch->Other || currentFlyWait > 0) return;

  NoteImpact(thisRigidbody->Velocity());
  if (Config::DEBUG) {
    Utils::Log(
        fmt::format("COLLISION Landing: Fwd {}  -  Down {}", colisionSpeedFwd, colisionSpeedDown));
  }
  const bool soft = colisionSpeedFwd < GROUND_LAND_SPEEDFWD_BEFORECRASH &&
                    colisionSpeedDown < GROUND_LAND_SPEEDDOWN_BEFORECRASH && !IsJumpingOut;
  if (touch->Other->Layer() == WaterLayer) {
    // The && binds before the ?:, so only a soft touch by an aircraft with water landing floats.
    // Any other touch on water sinks it.
    soft&& hasWaterLanding ? SwitchWater() : FailedWater(*touch->Other);
  } else if (!soft) {
    FailedCrash(1);
  } else {
    // An aircraft made for water is wrecked by even a soft touch on land, though with an explosion
    // force of 0.
    hasWaterLanding ? FailedCrash(0) : SwitchGround(false);
  }
}

// Water is solid to wheels, so nothing else would stop a land plane from driving on the sea.
void AircraftPhysics::CheckRollingIntoWater() {
  const std::optional<WheelHit> touch = FrontWheel->GroundHit();
  if (!hasWaterLanding && touch && touch->Other->Layer() == WaterLayer) FailedWater(*touch->Other);
}

void AircraftPhysics::OnCollisionEnter(const Collision& collision) {
  const bool in_play = Config::Step == StepPlaying || Config::Step == StepReady;
  Collider& other = collision.Other;
  if (!in_play || other.Layer() == PlayerCharacterLayer || !IsEnabled()) return;

  NoteImpact(collision.RelativeVelocity);
  if (other.Layer() == WaterLayer) {
    if (Config::DEBUG) Utils::Log(fmt::format("Watter col {}", colisionSpeedFwd));
    // Water is tested first, so it sinks the aircraft at any speed and in any Status.
    FailedWater(other);
  } else if ((Status == StatusEnum::Fly && other.Tag() != "Aimant") || IsJumpingOut) {
    // A collider tagged "Aimant" is spared this case only. In flight it still reaches the last
    // test, which wrecks an aircraft that is too fast or has its gear up.
    if (Config::DEBUG) Utils::Log(fmt::format("Fly col {}", colisionSpeedFwd));
    FailedCrash(1);
  } else if (colisionSpeedFwd >= GROUND_SPEED_BEFORECRASH || !GearON) {
    FailedCrash(0);
  }
}

void AircraftPhysics::FailedCrash(float forceCrashVitesse) {
  if (!IsCrashed) Wreck(forceCrashVitesse, GearON ? kCrashed : kGearWasUp);
}

void AircraftPhysics::FailedWater(Collider& other) {
  if (IsCrashed) return;
  SinkThrough(other);
  thisRigidbody->AngularDrag = 0.8f;
  // A positive turn about kRight puts the nose down, so the aircraft dives in.
  thisRigidbody->AddRelativeTorque(3000.0f * kRight + Utils::RandomSigns({0, 2000, 2000}),
                                   ForceMode::Impulse);
  WatterSplash->SetActive(true);
  Wreck(0, kCrashed);
}

void AircraftPhysics::Wreck(float force, std::string explanation) {
  // Set before anything else, so that a further hit finds the aircraft already wrecked.
  IsCrashed = true;
  thisRigidbody->SetUseGravity(true);
  thisRigidbody->Drag = 4;
  Owner().Need<Turbulence>().SetEnabled(false);
  thisLights->DisableAll();
  StopAll();
  ExplodeAircraft->Explode(force);
  // After a jump there is no occupant to kill, so the wreck is only disabled a little later.
  if (IsJumpingOut) return Invoke(&AircraftPhysics::DisableAllDelayed, 1.5f);
  KillOccupant(0, std::move(explanation));
}

}  // namespace vandrel
