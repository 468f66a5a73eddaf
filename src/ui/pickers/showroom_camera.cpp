/*
 * Flies the camera along an eased path to its orbit round a target, and lets drags turn that
 * orbit. OnFrame changes only the orbit's angles, and OnAfterFrame rebuilds the whole pose from
 * them, so a drag counts even during the fly-in. Begin has to place the camera before FlyTo, which
 * takes the present pose as the start of the path.
 */
#include "ui/pickers/showroom_camera.h"

#include "platform/canvas.h"
#include "platform/input.h"

namespace vandrel {

void ShowroomCamera::Begin(const Pose& from, const Lens& lens, float yaw) {
  static_cast<Lens&>(Owner().Need<Camera>()) = lens;
  Owner().SetPose(from);
  Owner().SetActive(true);
  rotateView = kUp * yaw;
  dragged_to_.reset();
}

void ShowroomCamera::FlyTo(Vec3 target, float distance, float elevation) {
  targetCam = target;
  // Normalizing makes the length exactly `distance`: at 30 degrees (0, 0.5, -1) first becomes
  // about (0, 0.447, -0.894).
  offset_ = Normalized(Vec3(0, std::sin(Radians(elevation)), -1)) * distance;
  viewStart = Owner().WorldPose();
  countViewMove = 0;
}

void ShowroomCamera::RotateView(float x, float y) {
  rotateView.x = Clamp(rotateView.x + x, minAngle.x, minAngle.y);
  rotateView.y += y;
}

void ShowroomCamera::OnFrame() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerPressed() && !Canvas::Selected()) dragged_to_ = pointer;
  if (!Input::PointerHeld()) dragged_to_.reset();
  if (!dragged_to_) return;
  // The exchange stores the new position as it reads the last, so the frame of the press turns by
  // 0.
  const Vec2 turn = (pointer - std::exchange(*dragged_to_, pointer)) * TOUCH_SCALE_FACTOR;
  RotateView(-0.5f * turn.y, turn.x);
}

void ShowroomCamera::OnAfterFrame() {
  countViewMove = MoveTowards(countViewMove, kPi, Time::Delta() * SpeedCamMove);
  // Goes 0, 0.5, 1 as the count goes 0, pi/2, pi, so the flight starts and ends gently and then
  // holds at 1.
  const float arrived = (1 - std::cos(countViewMove)) / 2;
  const Vec3 place = Lerp(viewStart.Position, targetCam + FromEuler(rotateView) * offset_, arrived);
  const Quat looking = LookRotation(targetCam - place) * AngleAxis(Lift, kRight);
  Owner().SetPose({place, Slerp(viewStart.Rotation, looking, arrived)});
}

}  // namespace vandrel
