/*
 * Three small camera helpers: one shakes its object, one trails the player's body and one stays in
 * the middle of the view. The follower moves after the frame's other updates, and does nothing if
 * no body was tagged as the player at the start.
 */
#include "player/camera/camera_extras.h"

#include "platform/render.h"
#include "player/camera/camera_move.h"

namespace vandrel {

void CameraShake::OnWake() {
  myCameraShake = this;
  startPos = Owner().Position();
}

void CameraShake::ShakeCamera(float shakePwr, float shakeDur) {
  shakeAmount = shakePwr;
  shakeTimer = shakeDur;
}

void CameraShake::OnFrame() {
  // Once the timer is below zero the object is put back every frame, which overrides other moves
  // of it.
  if (shakeTimer < 0) return Owner().SetPosition(startPos);
  const Vec2 jolt = GameRandom().InCircle() * shakeAmount;
  // Each jolt adds to the last, so the object wanders until the shake ends.
  Owner().SetPosition(Owner().Position() + Vec3(jolt.x * 0.3f, jolt.y, 0));
  shakeTimer -= Time::Delta();
}

void CarSmoothFollow::OnStart() {
  const auto bodies = Object::FindAll<RigidBody>();
  const auto player = std::ranges::find_if(
      bodies, [](const RigidBody* body) { return body->Owner().Tag() == "Player"; });
  if (player != bodies.end()) parentRigidbody = *player;
}

void CarSmoothFollow::OnAfterFrame() {
  if (!parentRigidbody) return;
  const Object& target = parentRigidbody->Owner();
  const float dt = Time::Delta();

  const float yaw_now = Owner().Euler().y;
  // Takes the short way round: from 350 towards 10 degrees the goal becomes 370, a turn of 20 and
  // not of 340.
  const float yaw_wanted = yaw_now + DeltaAngle(yaw_now, target.Euler().y);
  const float yaw = SmoothDamp(yaw_now, yaw_wanted, yVelocity, rotationSnapTime, dt);
  const float wanted = distance + Length(parentRigidbody->Velocity()) * distanceMultiplier;
  usedDistance = SmoothDamp(usedDistance, wanted, zVelocity, distanceSnapTime, dt);

  Vec3 place = target.Position() - HeadingDirection(yaw) * usedDistance;
  // Closes a share of the gap in height: at 2 and frames of 0.02 s, 4% each frame.
  place.y = Lerp(Owner().Position().y, target.Position().y + height, heightDamping * dt);
  Owner().SetPosition(place);
  Owner().LookAt(target.Position() + kUp * lookAtHeight);
}

void FollowCamTarget::OnFrame() {
  const Camera& camera = *Config::MyCamera->thisCam;
  Owner().SetPosition(camera.ScreenToWorld(Vec3(camera.PixelSize() / 2, camera.NearClip)));
}

}  // namespace vandrel
