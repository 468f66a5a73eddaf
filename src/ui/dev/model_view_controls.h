#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Turns a model with the keyboard's axes and keeps a camera at a steady distance from it.
class ModelViewControls : public Component {
 public:
  int yMinLimit = 0;  ///< degrees of pitch
  int yMaxLimit = 80;
  Quat currentRotation = kNoRotation;
  Quat desiredRotation = kNoRotation;
  Quat rotation = kNoRotation;
  float yDeg = 15;
  float xDeg = 0;
  float currentDistance = 0;  ///< metres
  float desiredDistance = 3;
  // The view's distance lies between these, the nearer bound first.
  float minDistance = 6;
  float maxDistance = 9;
  Vec3 position = kZero;
  Ref<Object> targetObject;
  Ref<Object> camObject;
  float sensitivity = 1.25f;  ///< degrees a frame at full axis

  static float ClampAngle(float angle, float min, float max);

  void OnStart() override;
  void OnFrame() override;

 private:
  float LimitedDistance() const;
};

}  // namespace vandrel
