/*
 * Runs the player on foot as a state machine around Status. OnStep moves the body by the current
 * status, then uses its vertical speed to detect drops and falls; collisions bring it back to the
 * ground or kill it. Changes of status go through SetStatus, which sets up animation, drag, wind
 * sound, camera and canopy together. Dead is final, and others reach it through Kill or InputKill.
 */
#include "player/character/character.h"

#include "core/layers.h"
#include "core/utils.h"
#include "missions/manage_mission.h"
#include "missions/vandrel.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "player/boarding/character_interaction.h"
#include "player/camera/camera_move.h"
#include "player/character/companions.h"
#include "player/character/paraglider_manager.h"
#include "player/character/ragdoll.h"
#include "player/control_manager.h"
#include "player/input/control_settings.h"
#include "ui/manage_dialog.h"

namespace vandrel {

using enum Character::StatusEnum;

namespace {

bool IsOfferedAVehicle() {
  return Config::MyManageDialog->currentStatusInterrractCar == InteractCarStatus::GetIn;
}

// Judges by the first contact alone; a collision without contacts does not count as ground.
bool IsUnderfoot(const Collision& collision) {
  return !collision.Contacts.empty() && Utils::isHorizontale(collision.Contacts.front().Normal);
}

}  // namespace

void SetVehiclesSolidToCharacter(bool solid) {
  Physics::IgnoreLayerCollision(PlayerCharacterLayer, PlayerVehicleLayer, !solid);
}

Character::StatusEnum Character::CurrentStatus() {
  return Config::MyCharacter ? Config::MyCharacter->Status : Dead;
}

// CurrentStatus answers Dead when there is no character, so MyCharacter is not dereferenced then.
float Character::CurrentSpeed() { return CurrentStatus() == Dead ? 0 : Config::MyCharacter->Speed; }

void Character::Kill(float force, std::string explanation) {
  // Keeps the first explanation: a later cause cannot replace the text of the death that ended the
  // game.
  if (CurrentStatus() == Dead) return;
  Config::MyVandrel->LostExplication = std::move(explanation);
  Config::MyCharacter->InputKill(force);
}

// The animator must be assigned beforehand, as the model's components are found through it and
// pointed back at this character.
void Character::OnWake() {
  Config::MyCharacter = this;
  Config::MyCharacterGO = originalParent = Owner().Parent();
  body = Owner().Need<RigidBody>();
  collider_ = Owner().Need<Collider>();
  interaction = Owner().Need<CharacterInteraction>();

  const Object& model = animator->Owner();
  animatorMovement = model.Need<AnimatorMovement>();
  ragdoll = model.Need<RagdollController>();
  interaction->character = animatorMovement->character = ragdoll->character = this;
  model.Need<AnimatorEvents>().character = this;
  horizontalForward = Owner().Forward();
}

void Character::OnStep() {
  // FallLight has no motion of its own: the body keeps the velocity it left the ledge with.
  if (Status == Ground || Status == Jumping) Walk();
  if (Status == Fall) FreeFall();
  if (Status == Paraglider) Glide();

  Animate();
  animatorMovement->SetPositionRotation();
  Speed = Lerp(Speed, Length(body->Velocity()), 4 * Time::Delta());
  SpeedAltitude = body->Velocity().y;

  // The second's wait keeps speed left over from a landing from being taken for a new drop.
  const bool settled = Status == Ground && Time::Now() - status_since_ > 1;
  if (settled && SpeedAltitude < LimitSpeedToFallLight) SetStatus(FallLight);
  // Tested after the drop, so one step can pass through both: at -14 m/s a settled walk becomes
  // FallLight and then Fall.
  if ((Status == Jumping || Status == FallLight) && SpeedAltitude < LimitSpeedToFall) {
    SetStatus(Fall);
  }
}

// Keys are read by the frame: a press lasts one frame, and that frame may have no step.
void Character::OnFrame() {
  if (Time::Delta() == 0) return;
  if (Input::Pressed(Key::I)) SetStatus(Ground);
  if (Input::Pressed(Key::O)) SetStatus(Fall);
  if (Input::Pressed(Key::P)) SetStatus(Paraglider);
  if (Input::Pressed(Key::Space)) InputJump();
}

void Character::Animate() {
  animator->SetFloat("Vertical", directionMagnitude, speedSpeedLerp, Time::kStep);
  animator->SetBool("IsMove", isMove);
}

// Dead cannot be left, and repeating the current status does nothing. The new status is stored
// before the handlers run, because EnterAir reads it.
void Character::SetStatus(StatusEnum status) {
  if (Status == Dead || std::exchange(Status, status) == status) return;
  status_since_ = Time::Now();
  // Keeps only the heading, so a fall or glide starts without any lean.
  FallRotation = kUp * Owner().Euler().y;
  Config::MyControl->goParagliderBTChar->SetActive(status == Fall || status == Paraglider);
  Config::MyControl->goJumpBTChar->SetActive(false);

  switch (status) {
    case Ground:
      return EnterGround();
    case Fall:
      StopCharacter();
      return EnterAir("GetFalling", DragFall);
    case Paraglider:
      StopCharacter();
      FallSpeedfwd = 0.5f * GLIDER_MAXSPEED_FWD.y;
      // Glide turns the body by changes in lean, so the body must start out matching FallRotation.
      Owner().SetEuler(FallRotation);
      return EnterAir("GetParagliding", DragGliderCurrent);
    case Jumping:
      animator->SetTrigger("GetJump");
      // Replaces the whole velocity; Walk restores the horizontal part in the next step and leaves
      // the vertical part alone.
      return body->SetVelocity(kUp * JUMP_HEIGHT);
    case FallLight:
      return animator->SetTrigger("GetFallLight");
    case Dead:
      Config::MyControl->MyParaglider->OpenGlider(false);
      return AudioWind->Stop();
    case None:
      return;
  }
}

void Character::EnterGround() {
  // A trigger that was set but not yet used would otherwise start its animation later, on the
  // ground.
  for (const char* trigger : {"GetFallLight", "GetFalling", "GetParagliding", "GetJump"}) {
    animator->ResetTrigger(trigger);
  }
  Face(Owner().Forward());
  body->Drag = DragDefault;
  AudioWind->Stop();
  // Forward speed for the next fall, 20 with the default tuning. Fall sets none itself, so one
  // that follows a glide keeps the glide's speed.
  FallSpeedfwd = 0.5f * GLIDER_FALLMAXSPEED_FWD.y;
  Config::MyCamera->ChangeCameraCharacterPos(CameraMove::OnFoot::Ground);
  Config::MyControl->MyParaglider->OpenGlider(false);
  if (!IsOfferedAVehicle()) Invoke(&Character::JumpButtonWait, 0.2f);
}

void Character::EnterAir(const char* trigger, float drag) {
  const bool gliding = Status == Paraglider;
  animator->ResetTrigger("GetGround");
  animator->SetTrigger(trigger);
  body->Drag = drag;
  if (!AudioWind->IsPlaying()) AudioWind->Play();
  Config::MyCamera->ChangeCameraCharacterPos(gliding ? CameraMove::OnFoot::Gliding
                                                     : CameraMove::OnFoot::Falling);
  Config::MyControl->MyParaglider->OpenGlider(gliding);
}

void Character::JumpButtonWait() {
  CancelInvoke(&Character::JumpButtonWait);
  // Checked again because the player may have jumped, fallen or been offered a vehicle during the
  // delay.
  if (Status == Ground && !IsOfferedAVehicle()) Config::MyControl->goJumpBTChar->SetActive(true);
}

void Character::OnCollisionEnter(const Collision& collision) {
  if (Status == Dead) return;
  // Drowning leaves Status at Dead, so the landing branches below do not apply.
  if (collision.Other.Layer() == WaterLayer) Drown(collision.Other);

  // A free fall is fatal by speed or by length: at -10 m/s it is survived after 1 second but not
  // after 3.
  if (Status == Fall &&
      (SpeedAltitude < LimitSpeedToFallDeath || Time::Now() - status_since_ > 2)) {
    Kill(0, "You have fallen...");
  } else if (Status == Fall || Status == Jumping || Status == FallLight) {
    Land();
  } else {
    OnCollisionStay(collision);
  }
}

void Character::OnCollisionStay(const Collision& collision) {
  if (!IsUnderfoot(collision)) return;
  // A jump begins in contact with the ground, so for the first second that contact must not count
  // as landing.
  if (Status == FallLight || (Status == Jumping && Time::Now() - status_since_ > 1)) Land();
  // The glide ends only on ground underfoot; brushing a wall leaves the canopy open.
  if (Status == Paraglider) {
    animator->SetTrigger("GetGround");
    SetStatus(Ground);
  }
}

void Character::Land() {
  animator->SetTrigger("GetGround");
  SetStatus(Ground);
  myJumpAudio->PlayJumpEnd();
}

void Character::Drown(Collider& water) {
  if (Config::Step == StepLost) return;
  // As a trigger the water no longer holds the body up, so it can sink.
  water.SetTrigger(true);
  Instantiate(heliSplash, Pose{Owner().Position()});
  Kill(0, "You have drowned");
}

void Character::InputKill(float force) {
  if (Status == Dead) return;
  thisOmbre->SetActive(false);
  // Comes before the ragdoll and the lost mission, so that any Kill they lead to finds the player
  // already dead.
  SetStatus(Dead);
  ragdoll->EnableRagdoll(force);
  Config::myMissionManager->LostMission();
}

void Character::InputPadX(float x) {
  inputAxeX = Shaped(Config::MyControlSetting->TURN_ATTENUATION, x);
}

void Character::InputJump() {
  if (Status != Ground || !canControl) return;
  animator->ResetTrigger("GetGround");
  SetStatus(Jumping);
  myJumpAudio->PlayJumpStart();
}

void Character::InputParaglider(bool /*on*/) {
  if (Status == Fall || Status == Paraglider) SetStatus(Status == Fall ? Paraglider : Fall);
}

void Character::InputInteraction(bool go) {
  if (!go) {
    interaction->InterruptInteraction();
  } else if (canControl) {
    interaction->StartGoToInteraction();
  }
}

void Character::InputJumpOutFromAir() {
  SetStatus(Fall);
  // The character starts out within the vehicle's body; for 3 seconds they pass through each other
  // while it is thrown clear.
  SetVehiclesSolidToCharacter(false);
  Invoke(&Character::RestoreColission, 3);
  body->SetVelocity(kUp * 10.0f);
}

void Character::RestoreColission() { SetVehiclesSolidToCharacter(true); }

void Character::InputChangeControl(bool isActive) {
  if (!isActive) {
    StopCharacter();
    // Written without damping so the legs stop at once; Animate alone would ease towards 0, and
    // the object is about to be switched off.
    animator->SetFloat("Vertical", 0);
    Animate();
  }
  animatorMovement->SetEnabled(isActive);
  Owner().SetActive(isActive);
  thisOmbre->SetActive(isActive);
}

void Character::StopCharacter() {
  InputReset();
  isMove = false;
  directionMagnitude = 0;
}

void Character::SetFlying() { animator->SetTrigger("GetFlying"); }

void Character::Face(Vec3 forward) {
  // Sets the goal as well as the smoothed heading, or Walk would turn the character back to its
  // old direction.
  goalHorizontalForward = horizontalForward = Normalized(Utils::ProjectXZ(forward));
  Owner().SetRotation(LookRotation(horizontalForward));
}

void Character::ForcePositionRotation(Vec3 position, Vec3 forward) {
  Owner().SetPosition(position);
  Face(forward);
}

void Character::ForceCharacterPos(InteractiveObject& point) { interaction->ForceCharPos(point); }

}  // namespace vandrel
