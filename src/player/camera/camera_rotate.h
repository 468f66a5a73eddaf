#pragma once

#include "platform/scene.h"

namespace vandrel {

/// A showroom camera: the pointer orbits and zooms it, and left alone it slowly circles.
/// Its rates are for each frame, and its angles are degrees.
class CameraRotate : public Component {
 public:
  Ref<Object> targetObject;  ///< made straight ahead if there is none
  Vec3 targetOffset = kZero;
  float averageDistance = 5, minDistance = 0.6f, maxDistance = 20;
  float xSpeed = 200, ySpeed = 200;
  float yMinLimit = -80, yMaxLimit = 80;
  float zoomSpeed = 40;
  float zoomDampening = 5;
  float rotateOnOff = 1;  ///< idle seconds before it circles; 0 for never

  void OnEnable() override;
  void OnAfterFrame() override;

 private:
  void Turn(float rate);

  float xDeg = 0, yDeg = 0;
  float currentDistance = 0, desiredDistance = 0;
  float idleTimer = 0;
  float idleSmooth = 0;  ///< how far the circling has got up to speed
};

}  // namespace vandrel
