#pragma once

#include <string>

#include "core/config.h"
#include "platform/physics.h"

namespace vandrel {

class Animator;
class AnimatorMovement;
class CharacterInteraction;
class InteractiveObject;
class JumpAudio;
class RagdollController;

/// How a character moves. Speeds are m/s and angles degrees.
struct CharacterTuning {
  float CharacterSpeed = 1;     ///< the stick reaches three quarters of it
  float speedSpeedLerp = 0.2f;  ///< seconds that the legs take to follow the pace
  float speedAngleLerp = 6;     ///< share of a turn made in a second
  float JUMP_HEIGHT = 8;        ///< upward speed

  // Vertical speeds below which a walk becomes a drop, a drop a free fall, and a landing fatal
  float LimitSpeedToFallLight = -5;
  float LimitSpeedToFall = -13;
  float LimitSpeedToFallDeath = -13;

  float DragDefault = 0.3f;
  float DragFall = 0.5f;
  float DragGliderDefault = 3.5f;

  float GLIDER_SPEED_TURN = 20;
  float GLIDER_ANGLE_ROLL = 25;
  Vec2 GLIDER_ANGLE_PITCH{-10, 30};
  Vec2 GLIDER_FALLMAXSPEED_FWD{10, 40};           ///< stick centred; half forward or more
  Vec2 GLIDER_FALLMAXSPEED_BACK{-8, 0};           ///< stick fully back; just back
  Vec2 GLIDER_FALLMAXSPEED_FALLDRAG{0.6f, 0.3f};  ///< stick centred; fully forward
  Vec2 GLIDER_MAXSPEED_FWD{5, 25};
  Vec2 GLIDER_MAXSPEED_BACK{-8, 0};
};

/// The player between vehicles: walking, jumping, falling and paragliding.
///
/// It sits with a CharacterInteraction on the physics object, which has its origin at the feet.
/// That object and the animated model are siblings under one root. Death removes this component,
/// so others ask through the static functions unless they know that it is alive.
class Character : public Component, public CharacterTuning {
 public:
  /// FallLight is a short drop off a ledge.
  enum class StatusEnum { None, Ground, Fall, Paraglider, Dead, Jumping, FallLight };

  static StatusEnum CurrentStatus();
  static float CurrentSpeed();

  /// Kills the player unless already dead. The lost dialog will show `explanation`.
  static void Kill(float force, std::string explanation);

  Ref<Animator> animator;
  Ref<JumpAudio> myJumpAudio;
  Ref<AudioSource> AudioWind;
  Ref<Object> GliderPos;        ///< where the canopy hangs
  Ref<Object> ParagliderPivot;  ///< what the body swings about under it
  Ref<Object> thisOmbre;        ///< the blob shadow
  Template heliSplash;

  StatusEnum Status = StatusEnum::None;
  float Speed = 0;          ///< smoothed
  float SpeedAltitude = 0;  ///< as of the last step, so it is from before any impact

  float DragGliderCurrent = 0;
  Vec2 GLIDER_FALLMAXSPEED_FALLDRAG_CURRENT{0.6f, 0.3f};

  // Boarding takes these over.
  bool canControl = true;
  bool followPhysics = true;  ///< the model follows the body; otherwise its animation moves it
  Vec3 moveTarget = kZero;    ///< where it walks while it cannot be controlled

  bool isMove = false;
  float directionMagnitude = 0;  ///< the share of CharacterSpeed that it walks at
  Vec3 horizontalForward = kZero;

  Ref<RigidBody> body;
  Ref<CharacterInteraction> interaction;
  Ref<Object> originalParent;  ///< the root

  void InputPadX(float x);
  void InputPadY(float y) { inputAxeY = y; }
  float GetInputPadX() const { return inputAxeX; }
  void InputReset() { inputAxeX = inputAxeY = 0; }
  void InputJump();
  /// Opens or closes the canopy, whichever it is not.
  void InputParaglider(bool on);
  /// Starts boarding; or leaves the vehicle, or breaks off the walk to it.
  void InputInteraction(bool go);
  void InputJumpOutFromAir();
  /// `force` throws the body upward from a crashing aircraft.
  void InputKill(float force);
  void InputChangeControl(bool isActive);

  void StopCharacter();
  void SetStatus(StatusEnum status);
  void SetFlying();

  /// Stands it upright, facing along `forward`.
  void Face(Vec3 forward);
  void ForcePositionRotation(Vec3 position, Vec3 forward);
  /// Seats it without the walk.
  void ForceCharacterPos(InteractiveObject& point);

  void SetDragGlider(float f) { DragGliderCurrent = f; }
  void SetDragGliderDefault() { SetDragGlider(DragGliderDefault); }
  void SetDragFall(Vec2 range) { GLIDER_FALLMAXSPEED_FALLDRAG_CURRENT = range; }
  void SetDragFallDefault() { SetDragFall(GLIDER_FALLMAXSPEED_FALLDRAG); }

  void OnWake() override;
  void OnStart() override {
    if (Status == StatusEnum::None) SetStatus(StatusEnum::Ground);
  }
  void OnStep() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

 private:
  // character.cpp
  void EnterGround();
  void EnterAir(const char* trigger, float drag);
  void Land();
  void Drown(Collider& water);
  void JumpButtonWait();
  void RestoreColission();
  void Animate();

  // character_motion.cpp
  void Walk();
  void ReadStick();
  void WalkToTarget();
  void FreeFall();
  void Glide();
  void Lean(float pitch, float rate);
  void Drift(Vec2 forward_speeds, Vec2 back_speeds, float rate);
  void MoveAhead(float speed);

  Ref<AnimatorMovement> animatorMovement;
  Ref<RagdollController> ragdoll;
  Ref<Collider> collider_;  ///< its feet's grip

  float inputAxeX = 0, inputAxeY = 0;
  float currentAngle = 0;  ///< the stick's heading, smoothed
  Vec3 goalHorizontalForward = kZero;
  Vec3 FallRotation = kZero;
  float FallSpeedfwd = 0;
  double status_since_ = 0;
};

/// Whether the character bumps into vehicles, or passes through them.
void SetVehiclesSolidToCharacter(bool solid);

}  // namespace vandrel
