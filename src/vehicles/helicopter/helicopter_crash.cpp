/*
 * Decides what a contact does to the helicopter: touch down, scrape, crash or sink. The handlers
 * drop contacts that do not count and pass on the rest; crashes on land and in water throw the
 * body about differently, but both end in Wreck. Bailing out and engine failure do not wreck it at
 * once: StartGlide sets the speed and direction that Glide then uses, until a contact ends the
 * flight.
 */
#include "core/layers.h"
#include "player/boarding/interactive_object.h"
#include "vehicles/effects/explode_all.h"
#include "vehicles/effects/lights_manager.h"
#include "vehicles/effects/sparks_effect.h"
#include "vehicles/effects/water_splash.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

void HelicopterPhysics::OnCollisionEnter(const Collision& collision) {
  Collider& other = collision.Other;
  if (IsCrashed || !IsEnabled() || other.Layer() == PlayerCharacterLayer) return;
  if (other.Layer() == WaterLayer) return FailedWater(other);

  const bool too_fast = Speed > CRASH_MAXSPEED || std::abs(SpeedAltitude) > CRASH_LAND_MAXSPEED;
  // After a bail-out or an engine failure any contact that gets this far is a crash, however
  // gentle. Otherwise it takes too much speed, and both CanCrash and the "Aimant" tag can still
  // prevent it.
  if (IsJumpingOut || IsEngineFailure || (too_fast && CanCrash && other.Tag() != "Aimant")) {
    return OnClickCrash(1);
  }
  CheckTouchdown(collision);
  CheckScrape(collision, EngineStatus != Engine_OFF);
}

void HelicopterPhysics::OnCollisionStay(const Collision& collision) {
  if (IsCrashed || collision.Other.Layer() == PlayerCharacterLayer) return;
  CheckTouchdown(collision);
  CheckScrape(collision, GetEngineOn());
}

void HelicopterPhysics::OnTriggerEnter(Collider& other) {
  // One that waits to be boarded hears of all that its boarding zone reaches.
  if (IsCrashed || !(IsDriven() || IsJumpingOut)) return;
  if (other.Layer() == WaterLayer) return FailedWater(other);
  if (other.Tag() != "Fire") return;
  // A force of 0 gives the little explosion, where a collision's 1 gives the big one.
  OnClickCrash(0);
  other.Owner().SetActive(false);
}

void HelicopterPhysics::CheckTouchdown(const Collision& collision) {
  if (IsOnGround || collision.Own.Tag() != "Landing") return;
  const ContactPoint& contact = collision.Contacts.front();
  const auto* terrain = dynamic_cast<const TerrainCollider*>(&collision.Other);
  // Terrain counts as a landing place only if the helicopter is at most 3 m above it at the
  // contact: at a height of 104 over ground at 100, it has merely brushed something beside it.
  if (terrain && Owner().Position().y > terrain->HeightAt(contact.Point) + 3) return;

  // With the engine on and the collective raised this is a take-off, and must not be turned back
  // into a landing.
  const bool settling = forceAltitude < 0.2f || !GetEngineOn();
  if (settling && Speed < CRASH_MAXSPEED && Utils::isHorizontale(contact.Normal)) {
    statusGround(true);
  }
}

void HelicopterPhysics::CheckScrape(const Collision& collision, bool rotor_turns) {
  if (collision.Own.Tag() != "Pale" && collision.Own.Tag() != "Body") return;
  paleContactPos = collision.Contacts.front().Point;
  // Only x and z come from the contact; the height is the rotor's.
  paleContactPos.y = Pale1ColForSparks->Position().y;
  if (rotor_turns) SetSparks(true);
}

void HelicopterPhysics::SetSparks(bool on) {
  // Contacts report again and again, so the effect is started or stopped only when the state
  // changes.
  if (std::exchange(IsPaleContact, on) == on) return;
  on ? SparksEffects->ActiveSparks() : SparksEffects->DesactiveSparks();
}

void HelicopterPhysics::Tumble(Vec3 torque, float angular_drag) {
  thisRigidbody->SetConstraints({});
  thisRigidbody->AngularDrag = angular_drag;
  thisRigidbody->AddRelativeTorque(Utils::RandomSigns(torque), ForceMode::Impulse);
}

void HelicopterPhysics::StartGlide(Vec3 torque, float drag) {
  Tumble(torque, 0.25f);
  thisRigidbody->Drag = drag;
  // Even one that hovers drifts away at 20 m/s.
  JumpOutSpeed = std::max(SpeedForward, 20.0f);
  if (!IsEngineFailure) ForwardJumpOut = Utils::ProjectXZ(Owner().Forward());
}

void HelicopterPhysics::JumpOut() {
  IsJumpingOut = true;
  // Clear of the rotor, on which the pilot would otherwise land.
  const float clearance = 2 + Owner().PointToLocal(Pale1ColForSparks->Position()).y;
  // A rotor 3 m above the origin puts the exit 5 m up, 2 m clear of it.
  const Vec3 exit = Owner().Position() + kUp * clearance;
  const Vec3 facing = JumpDirection ? JumpDirection->Position() - exit : Owner().Forward();
  BoardingPoint().FinalOutPos->SetPose({exit, LookRotation(facing)});
  StartGlide(Vec3(4000), 1.7f);
}

void HelicopterPhysics::EngineFailure() {
  StartGlide({500, 0, 500}, 4);
  // Set after StartGlide, which takes the heading only while this is false. Jumping out later then
  // keeps the heading from the failure, though the helicopter has been tumbling since.
  IsEngineFailure = true;
}

void HelicopterPhysics::Glide() {
  Coast(ForwardJumpOut, 0.08f, Time::kStep);
  FallFaster(ForceMaxFreefall, Time::kStep);
  if (EngineStatus != Engine_STOP) return;
  WindDown(7);
  TurnRotors();
}

void HelicopterPhysics::OnClickCrash(float force) {
  if (IsCrashed) return;
  Tumble(Vec3(300, 0, 300) * thisRigidbody->Mass(), 1);
  // As a change of velocity this is 5 m/s upwards, whatever the mass.
  thisRigidbody->AddForce(kUp * 5.0f, ForceMode::VelocityChange);
  Wreck(force, "Your helicopter has crashed");
}

void HelicopterPhysics::FailedWater(Collider& water) {
  SinkThrough(water);
  Tumble(Vec3(100, 0, 100) * thisRigidbody->Mass(), 2);
  thisRigidbody->Drag = 4;
  WatterSplash->SetActive(true);
  Wreck(0, "Your helicopter has crashed in water");
}

void HelicopterPhysics::Wreck(float force, std::string explanation) {
  // Comes first: the handlers ignore further contacts from here on, so one crash cannot explode
  // twice.
  IsCrashed = true;
  StopAll();
  ActiveGetInCarCollider(false);
  thisLights->DisableAll();
  ExplodeAircraft->Explode(force);
  // The pilot has already left, so nobody is killed; the wreck is dealt with 2.5 s later.
  if (IsJumpingOut) return Invoke(&HelicopterPhysics::DisableAllDelayed, 2.5f);
  KillOccupant(force, std::move(explanation));
}

}  // namespace vandrel
