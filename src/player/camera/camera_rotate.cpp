/*
 * Orbits targetObject by turning the camera first and then placing it currentDistance behind that
 * point along its own view. Input changes the desired angles and distance, and the actual ones
 * ease after them in each frame. With no pointer held, an idle timer starts a slow circling that
 * gathers speed.
 */
#include "player/camera/camera_rotate.h"

#include "platform/input.h"

namespace vandrel {
namespace {

// Stands in for the frame's duration: an idle limit of 1 is reached after about 50 frames,
// whatever the frame rate.
constexpr float kTick = 0.02f;

}  // namespace

void CameraRotate::OnEnable() {
  if (!targetObject) {
    const Vec3 ahead = Owner().Position() + Owner().Forward() * averageDistance;
    targetObject = Instantiate({"Cam Target", [](Object&) {}}, Pose{ahead});
  }
  currentDistance = desiredDistance = averageDistance;
  xDeg = Angle(kRight, Owner().Right());
  yDeg = Angle(kUp, Owner().Up());
}

void CameraRotate::OnAfterFrame() {
  const float zoom = kTick * zoomSpeed * std::abs(desiredDistance);
  if (Input::PointerHeld(PointerButton::Middle) && Input::Held(Key::LeftAlt) &&
      Input::Held(Key::LeftControl)) {
    desiredDistance -= Input::Axis("Mouse Y") * zoom * 0.125f;
  } else if (Input::PointerHeld()) {
    xDeg += Input::Axis("Mouse X") * xSpeed * kTick;
    yDeg -= Input::Axis("Mouse Y") * ySpeed * kTick;
    idleTimer = idleSmooth = 0;
    Turn(zoomDampening);
  } else {
    idleTimer += kTick;
    if (rotateOnOff > 0 && idleTimer > rotateOnOff) {
      // Starts from almost nothing, 0.0001 in the first frame, and feeds on itself, so the
      // circling fades in.
      idleSmooth = Clamp01(idleSmooth + (idleSmooth + kTick) * 0.005f);
      xDeg += xSpeed * 0.001f * idleSmooth;
    }
    Turn(2 * zoomDampening);
  }

  desiredDistance =
      Clamp(desiredDistance - Input::Axis("Mouse ScrollWheel") * zoom, minDistance, maxDistance);
  currentDistance = Lerp(currentDistance, desiredDistance, kTick * zoomDampening);
  Owner().SetPosition(targetObject->Position() - Owner().Forward() * currentDistance -
                      targetOffset);
}

void CameraRotate::Turn(float rate) {
  yDeg = Clamp(yDeg, yMinLimit, yMaxLimit);
  Owner().SetRotation(Slerp(Owner().Rotation(), FromEuler({yDeg, xDeg, 0}), kTick * rate));
}

}  // namespace vandrel
