/*
 * Runs a boat's life around its hull physics: finding its parts, boarding and leaving, the engine,
 * the sea's ambience and bumps. OnWake must find the body and the parts first, because it ends by
 * parking a player's boat through the same InputChangeControl that later hands it over. That
 * method ties the rest together: StopAll, SetEngine, PlaySea and SetParked are its steps. A boat
 * with a BoatAI skips that path and is set going by StartAIPhysics instead. The collision handlers
 * put back the velocities kept in currentVel and currentVelAngle.
 */
#include "vehicles/boat/boat_physics.h"

#include "core/layers.h"
#include "core/particle_system_extension.h"
#include "missions/actors/boat_ai.h"
#include "missions/vandrel.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

// Gives null both when no child has that name and when the child lacks the part, so callers test
// the result once.
template <class Part>
Ref<Part> Named(const Object& below, std::string_view name) {
  Object* found = below.FindChild(name);
  return found ? found->Get<Part>() : nullptr;
}

}  // namespace

void BoatPhysics::OnWake() {
  thisRigidbody = Owner().Need<RigidBody>();
  boat = Owner().FindChild("Boat");
  motor = Owner().FindChild("Motor");
  lights = Owner().FindChild("Lights");
  fan = Owner().FindChild("Fan");
  if (motor) {
    motorSound = motor->GetBelow<AudioSource>();
    if (motorSound) motorSound->Volume = 0.9f;
  }
  motorWaterEject = Named<ParticleSystem>(Owner(), "MotorWaterEject");
  if (const Object* effects = Owner().FindChild("Water Effects")) {
    leftWaterEject = Named<ParticleSystem>(*effects, "LeftWaterEject");
    rightWaterEject = Named<ParticleSystem>(*effects, "RightWaterEject");
    waterDragEffect = Named<ParticleSystem>(*effects, "WaterDrag");
    waterSplashWave = Named<ParticleSystem>(*effects, "WaterSplashWave");
    // The splash and its sound sit on the same child, so one name serves both.
    waterSplashSound = Named<AudioSource>(*effects, "WaterSplashWave");
    for (size_t i = 0; i < waterSplashEject.size(); ++i) {
      waterSplashEject[i] =
          Named<ParticleSystem>(*effects, "WaterSplashEject" + std::to_string(i + 1));
    }
  }
  if (boat) boatRotation = boat->LocalEuler();
  oscilationTimer = oscilationTime;  // so that the first slow step draws a swell
  isRacer = Owner().Get<BoatAI>() != nullptr;
  // Needs isRacer and the parts found above: a rival must stay unparked, and parking touches the
  // body, lamps, sounds and sprays.
  if (!isRacer) InputChangeControl(false);
  SetMaxSpeedInit();
}

void BoatPhysics::OnFrame() {
  if (!isRacer) OfferGetOutBySpeed();
}

void BoatPhysics::OnDestroy() {
  PlaySea(false);
  VehiclePhysics::OnDestroy();
}

void BoatPhysics::InputMotor(float force) {
  // Reverse is weaker than forward: with reverseThrust at 0.3, full astern of -1 becomes -0.3 and
  // absThrust 0.3.
  thrust = Clamp(force, -reverseThrust, 1);
  absThrust = std::abs(thrust);
}

void BoatPhysics::InputReset() { steer = thrust = absThrust = 0; }

void BoatPhysics::SetEngine(bool on) {
  engineOn = on;
  if (lights) lights->SetActive(on);
  // May be called again while running: the IsPlaying checks keep the loop and the wake from
  // restarting.
  if (on) {
    if (motorSound && !motorSound->IsPlaying()) motorSound->Play();
    if (waterDragEffect && !waterDragEffect->IsPlaying()) waterDragEffect->Play();
    return;
  }
  if (motorSound) motorSound->Stop();
  if (waterDragEffect) waterDragEffect->Stop();
  thrust = 0;
}

void BoatPhysics::StartAIPhysics() {
  thisRigidbody->SetKinematic(false);
  if (motorWaterEject) {
    if (!motorWaterEject->IsPlaying()) motorWaterEject->Play();
    // The system plays but emits nothing until its rate is raised, so there is no burst of wash at
    // the start.
    SetEmissionRate(*motorWaterEject, 0);
  }
  for (const Ref<ParticleSystem>& spray : {leftWaterEject, rightWaterEject}) {
    if (spray && !spray->IsPlaying()) spray->Play();
  }
  SetEngine(true);
}

void BoatPhysics::StartAfterLoadingMission() {
  SetEngine(true);
  PlaySea(true);
}

void BoatPhysics::InputChangeControl(bool isActive) {
  if (!isActive) {
    TellSpawnItWasLeft();
    StopAll();
    PlaySea(false);
    ActiveGetInCarCollider(true);
    return SetParked(true);  // at once: a boat left afloat has nothing to roll off
  }

  // Drops delayed calls still pending on this boat, so that none acts on it once it is being
  // driven.
  CancelInvokes();
  SetParked(false);
  ActiveGetInCarCollider(false);
  Config::MyManageDialog->GetInOutCarUI(InteractCarStatus::GetOut);
  DetachFromSpawn();
  Config::MyVandrel->OpenWater();
  for (const Ref<ParticleSystem>& spray : {motorWaterEject, leftWaterEject, rightWaterEject}) {
    if (spray && !spray->IsPlaying()) spray->Play();
  }
  if (motorWaterEject) SetEmissionRate(*motorWaterEject, 0);
  // Picking a mission, it waits for the briefing to end.
  if (!Config::MyVandrel->isChooseMission) StartAfterLoadingMission();
}

// Disabling stops the boat's own steps, and the kinematic body then holds still without them.
// Collisions can still arrive, which is why both handlers test IsEnabled.
void BoatPhysics::SetParked(bool parked) {
  SetEnabled(!parked);
  thisRigidbody->SetKinematic(parked);
}

void BoatPhysics::PlaySea(bool on) {
  // Only the boat that started the sea stops it: one parked nearby must leave it alone.
  if (on == seaIsOurs || !Config::MyVandrel) return;
  // Records who started the ambience, so a repeated call in the same direction does nothing and
  // OnDestroy can ask for silence unconditionally.
  seaIsOurs = on;
  AudioSource& sea = *Config::MyVandrel->audioSea;
  on ? sea.Play() : sea.Stop();
}

void BoatPhysics::StopAll() {
  steer = thrust = absThrust = 0;
  StopEffects();
  SetEngine(false);
}

void BoatPhysics::OnCollisionEnter(const Collision& collision) {
  if (!IsEnabled() || isRacer) return;  // parked, it only hears of the bumps
  const Collider& other = collision.Other;
  if (other.Tag() == "Vehicule") {
    // A bump with another vessel does not throw the player's boat about.
    thisRigidbody->SetVelocity(currentVel);
    // The bump has already altered the body by the time this is called, so both velocities go back
    // to those of the step's start.
    thisRigidbody->SetAngularVelocity(currentVelAngle);
    // A budget of one second, spent in OnCollisionStay. A new bump refills it.
    timeDuringHelpCollision = 1;
  }
  AudioSource& knock = *Config::MyVandrel->audioHitWood;
  if (other.Layer() == SlungToolLayer || Config::Step != StepPlaying || knock.IsPlaying()) return;
  // Louder with the speed of the impact: 0.3 for the faintest touch, 0.65 at 10 m/s, and 1 from 20
  // m/s up.
  knock.Volume = 0.3f + 0.7f * std::min(Length(collision.RelativeVelocity) / 20, 1.0f);
  knock.Play();
}

void BoatPhysics::OnCollisionStay(const Collision& collision) {
  if (!IsEnabled() || isRacer || collision.Other.Tag() != "Vehicule" ||
      timeDuringHelpCollision <= 0)
    return;
  // Counts only time in contact. Once it is used up the contact pushes the boat normally, so two
  // vessels cannot press into each other for long.
  timeDuringHelpCollision -= Time::Delta();
  thisRigidbody->SetVelocity(currentVel);
  thisRigidbody->SetAngularVelocity(currentVelAngle);
}

}  // namespace vandrel
