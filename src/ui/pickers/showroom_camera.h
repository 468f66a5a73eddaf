#pragma once

#include <optional>

#include "platform/render.h"

namespace vandrel {

/// The vehicle picker's camera, which the player drags round the parked vehicle.
class ShowroomCamera : public Component {
 public:
  Vec2 minAngle{-10, 15};           ///< degrees: the lowest and highest that it can be dragged
  float TOUCH_SCALE_FACTOR = 0.1f;  ///< degrees of yaw for a pixel
  float SpeedCamMove = 6;           ///< a fly-in takes pi over this many seconds
  float Lift = 0;  ///< degrees by which it looks down past the vehicle, to keep it above the tiles

  /// Takes over from another camera, and will circle from the heading `yaw`.
  void Begin(const Pose& from, const Lens& lens, float yaw);

  /// `elevation` is in degrees.
  void FlyTo(Vec3 target, float distance, float elevation);

  /// Degrees of pitch and of yaw.
  void RotateView(float x, float y);

  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  Vec3 targetCam = kZero;
  Vec3 offset_ = kZero;  ///< from the target, before the orbit turns it
  Vec3 rotateView = kZero;
  Pose viewStart;
  float countViewMove = kPi;
  std::optional<Vec2> dragged_to_;
};

}  // namespace vandrel
