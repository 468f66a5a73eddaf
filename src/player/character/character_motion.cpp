/*
 * Turns stick input into body velocity for each way of moving. Walking works out a heading and a
 * pace, while falling and gliding share Lean, which eases FallRotation, and Drift, which eases the
 * forward speed. All end in MoveAhead, which sets horizontal velocity and leaves the vertical part
 * to gravity, drag and jumps.
 */
#include "core/utils.h"
#include "platform/audio.h"
#include "player/boarding/character_interaction.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/input/control_settings.h"

namespace vandrel {
namespace {

constexpr float kGlidePitch = 15;  // degrees at full stick

// Applies one rotation to both position and orientation, so the distance to the pivot stays the
// same.
void TurnAround(Object& object, Vec3 pivot, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  object.SetPose({pivot + turn * (object.Position() - pivot), turn * object.Rotation()});
}

}  // namespace

void Character::MoveAhead(float speed) {
  body->SetVelocity(Utils::ProjectXZ(Owner().Forward()) * speed + kUp * body->Velocity().y);
}

void Character::Walk() {
  if (canControl) {
    ReadStick();
  } else if (followPhysics) {
    WalkToTarget();
  }
  // While boarding has followPhysics off, velocity is left alone, as the animation moves the
  // character.
  if (followPhysics) MoveAhead(directionMagnitude * CharacterSpeed);
  // Grip holds it still on a slope. On the move, it would only make it stick to walls.
  collider_->Friction = directionMagnitude > 0 ? 0 : 2;
}

// The stick points where to go, as seen from the camera.
void Character::ReadStick() {
  const float dt = Time::Delta();
  const Vec3 stick(0.8f * inputAxeX, 0, inputAxeY);
  isMove = true;

  float goalAngle = 0;
  if (Length(stick) > 0.01f) {
    goalAngle = Clamp(Sign(stick.x) * Angle(stick, kForward), -160, 160);
    const Vec3 view = Utils::ProjectXZ(Config::MyCamera->Owner().Forward());
    // Uses the smoothed angle from the previous step. A stick held fully right settles at 90,
    // which steers 72 degrees off the view. With the stick centred, the last goal stays.
    goalHorizontalForward = AngleAxis(0.8f * currentAngle, kUp) * view;
  }
  currentAngle = MoveTowards(currentAngle, goalAngle, 500 * dt);

  const float agility = Status == StatusEnum::Jumping ? 0.4f : 1;
  horizontalForward = Lerp(horizontalForward, goalHorizontalForward, agility * speedAngleLerp * dt);
  const Curve& slowing = Config::MyControlSetting->SPEED_ATTENUATION_TURN;
  // The smallest wins: full stick is held to 0.75, and a sharp turn can slow it further.
  directionMagnitude = std::min({Length(stick), 0.75f, slowing.Evaluate(std::abs(currentAngle))});
}

void Character::WalkToTarget() {
  isMove = true;
  directionMagnitude = 0.4f;
  goalHorizontalForward = Utils::ProjectXZ(moveTarget - Owner().Position());
  const float rate = interaction->haveToSmoothRotate;
  // A rate of 0 means turning at once, not standing still.
  horizontalForward =
      Lerp(horizontalForward, goalHorizontalForward, rate == 0 ? 1 : rate * Time::Delta());
}

void Character::FreeFall() {
  const Vec2 range = GLIDER_ANGLE_PITCH;
  // Full forward asks for 30 degrees; full back asks for -30 but is held at -10.
  Lean(Clamp(range.y * inputAxeY, range.x, range.y), 1.5f);
  Owner().SetEuler(FallRotation);
  Drift(GLIDER_FALLMAXSPEED_FWD, GLIDER_FALLMAXSPEED_BACK, 0.5f);

  const Vec2 drags = GLIDER_FALLMAXSPEED_FALLDRAG_CURRENT;
  body->Drag = Lerp(drags.x, drags.y, inputAxeY);
  AudioWind->Pitch = 0.9f + 0.5f * Clamp01(FallRotation.x / range.y);
}

void Character::Glide() {
  const Vec3 before = FallRotation;
  Lean(kGlidePitch * inputAxeY, 0.5f);
  // The body already carries the earlier lean, so only this step's change is applied, about the
  // pivot under the canopy.
  const Vec3 swing = FallRotation - before;
  const Vec3 pivot = ParagliderPivot->Position();
  TurnAround(Owner(), pivot, Owner().Right(), swing.x);
  TurnAround(Owner(), pivot, Owner().Forward(), swing.z);
  TurnAround(Owner(), pivot, kUp, swing.y);

  Drift(GLIDER_MAXSPEED_FWD, GLIDER_MAXSPEED_BACK, 0.3f);
  AudioWind->Pitch = 0.7f + 0.5f * Clamp01(FallRotation.x / kGlidePitch);
}

void Character::Lean(float pitch, float rate) {
  const float dt = Time::Delta();
  FallRotation.y += GLIDER_SPEED_TURN * inputAxeX * dt * 0.8f;
  FallRotation.z = Lerp(FallRotation.z, -GLIDER_ANGLE_ROLL * inputAxeX, rate * dt);
  FallRotation.x = Lerp(FallRotation.x, pitch, rate * dt);
}

void Character::Drift(Vec2 forward_speeds, Vec2 back_speeds, float rate) {
  // Slight backward stick, down to -0.1, counts as centred. In free fall, 0.25 forward aims for 25
  // m/s and 0.5 back for -4.
  const float goal = inputAxeY >= -0.1f ? Lerp(forward_speeds.x, forward_speeds.y, 2 * inputAxeY)
                                        : Lerp(back_speeds.y, back_speeds.x, -inputAxeY);
  FallSpeedfwd = Lerp(FallSpeedfwd, goal, rate * Time::Delta());
  MoveAhead(FallSpeedfwd);
}

}  // namespace vandrel
