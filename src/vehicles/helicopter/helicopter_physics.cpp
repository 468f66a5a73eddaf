/*
 * Steps a helicopter through flight and moves it between parked, boarded, landed and airborne. A
 * step follows the controls, measures speeds and spools the engine before it flies on the results,
 * and caps the velocity last; a crash, a bail-out or a dead engine bypasses all that.
 * InputChangeControl boards and leaves, and leaving parks the body only after a delay, so boarding
 * has to cancel a parking still pending. statusGround switches the body's physics between ground
 * and air.
 */
#include "vehicles/helicopter/helicopter_physics.h"

#include "player/control_manager.h"
#include "ui/manage_dialog.h"
#include "vehicles/cockpit/tool_radio.h"
#include "vehicles/effects/sparks_effect.h"
#include "vehicles/effects/water_splash.h"
#include "vehicles/ombre.h"

namespace vandrel {

void HelicopterPhysics::OnWake() {
  thisRigidbody = Owner().Need<RigidBody>();
  thisRigidbody->SetCenterOfMass(Owner().PointToLocal(CenterMass->Position()));
  // Read before statusGround can overwrite the drag, since take-off puts this value back.
  initAngularDrag = thisRigidbody->AngularDrag;
  LadderPos = Owner().FindChild("PlayerLadder");
  WatterSplash->SetActive(false);
  SetMaxSpeedInit();
  EnableRotors(false);
  InputChangeControl(false);
}

void HelicopterPhysics::OnStep() {
  if (IsCrashed) return;
  if (IsJumpingOut || IsEngineFailure) return Glide();
  if (IsPaleContact) SparksEffects->Owner().SetPosition(paleContactPos);

  FollowControls();
  MeasureSpeeds();
  Spool();
  if (IsOnGround) {
    Speed = Speed01 = 0;
    thisRigidbody->AddRelativeForce(-kUp * Physics::kGravity, ForceMode::Acceleration);
  } else {
    StepFlight();
  }
  TurnRotors();
  // The cap scales the whole vector, falls included: at a cap of 70, (60, -50, 0) is 78.1 m/s long
  // and becomes about (53.8, -44.8, 0).
  if (Length(thisRigidbody->Velocity()) > FORWARD_MAXSPEED_CURRENT) {
    thisRigidbody->SetVelocity(ClampLength(thisRigidbody->Velocity(), FORWARD_MAXSPEED_CURRENT));
  }
}

void HelicopterPhysics::OnFrame() {
  countSoundGround = MoveTowards(countSoundGround, 0, Time::Delta());
}

void HelicopterPhysics::SetMaxSpeed(float speed) {
  FORWARD_MAXSPEED_CURRENT = speed;
  FORWARD_ACC = 2.15f * speed;
}

void HelicopterPhysics::statusGround(bool onGround) {
  if (std::exchange(IsOnGround, onGround) == onGround) return;
  SetProp(!onGround);
  // In the air only yaw is left to physics, because pitch and bank are written there.
  thisRigidbody->SetConstraints({.FreezeRotation = {!onGround, false, !onGround}});
  thisRigidbody->AngularDrag = onGround ? 2 : initAngularDrag;
  Config::MyManageDialog->GetInOutCarUI(onGround ? InteractCarStatus::GetOut
                                                 : InteractCarStatus::None);
  Config::MyControl->myRadioHeli->ResetIsAsked(onGround, !onGround);

  if (onGround) {
    if (GetEngineOn()) EngineStatus = Engine_IDLEGROUND;
    if (countSoundGround > 0) return;
    // Touching down at 6.5 m/s against a limit of 13 plays at 0.5; below 5.85 m/s the floor of
    // 0.45 holds.
    SoundGroundHit->Volume = Clamp(std::abs(SpeedAltitude) / CRASH_LAND_MAXSPEED, 0.45f, 1);
    SoundGroundHit->Play();
  } else {
    countSoundGround = 1;
    countTurb = kZero;
    addTurbX = addTurbY = 0;
    goalHeight = Owner().Position().y;
    // The written attitude starts from the real one, so lifting off a slope does not snap the body
    // level.
    const Vec3 attitude = Owner().LocalEuler();
    hTilt = {-Utils::Angle180(attitude.z), Utils::Angle180(attitude.x)};
  }
}

void HelicopterPhysics::InputChangeControl(bool isActive) {
  if (!isActive) {
    TellSpawnItWasLeft();
    StopAll();
    // The glide runs in OnStep, which parking would switch off.
    if (IsJumpingOut) return;
    ActiveGetInCarCollider(!IsCrashed);
    return Invoke(&HelicopterPhysics::DisableAllDelayed, 2.5f);
  }

  // Boarding again within 2.5 s would otherwise be undone by the parking still due.
  CancelInvokes();
  SetParked(false);
  ActiveGetInCarCollider(false);
  JumpDirection = nullptr;
  MissionReduceTurn = 0;
  statusGround(true);
  // Repeated here because StopAll sets IsOnGround itself, and statusGround returns early when
  // nothing changes.
  Config::MyManageDialog->GetInOutCarUI(InteractCarStatus::GetOut);
  DetachFromSpawn();
  ShowStartHint(*Config::MyControl->TutoStartHeli, "tutostart_heli");
}

void HelicopterPhysics::SetParked(bool parked) {
  SetEnabled(!parked);
  Owner().Need<Ombre>().SetEnabled(!parked);
  thisRigidbody->SetKinematic(parked);
}

void HelicopterPhysics::DisableAllDelayed() {
  SetParked(true);
  // Parking may come before the wind-down has ended, and would leave the blades' shadow turning.
  EngineStatus = Engine_OFF;
  SpeedEngine = 0;
  TurnRotors();
  EnableRotors(false);
  RestoreWater();
}

void HelicopterPhysics::StopAll() {
  forceAltitude = forceForward = forceStrafe = forceRight = tempestRight = tempestForward = 0;
  SoundPale->Stop();
  if (!IsCrashed) StartEngine(false);
  // Set directly, so that stopping plays no landing sound.
  IsOnGround = true;
  for (EngineParticleSystem& smoke : ParticleSmoke) smoke.Set(*this, 0);
  SetSparks(false);
  SetProp(false);
}

}  // namespace vandrel
