#pragma once

#include "platform/physics.h"

namespace vandrel {

/// Jolts its object about for a while, then puts it back where it woke.
class CameraShake : public Component {
 public:
  static inline Ref<CameraShake> myCameraShake;  ///< the last that woke

  void ShakeCamera(float shakePwr, float shakeDur);

  void OnWake() override;
  void OnFrame() override;

 private:
  float shakeTimer = 0;
  float shakeAmount = 0;
  Vec3 startPos = kZero;
};

/// Trails the body tagged "Player", further behind the faster it goes.
class CarSmoothFollow : public Component {
 public:
  float distance = 20;
  float height = 5;
  float heightDamping = 2;
  float lookAtHeight = 0;
  float rotationSnapTime = 0.3f;
  float distanceSnapTime = 0;
  float distanceMultiplier = 0;  ///< extra metres for each m/s

  void OnStart() override;
  void OnAfterFrame() override;

 private:
  Ref<RigidBody> parentRigidbody;
  float usedDistance = 0;
  float yVelocity = 0, zVelocity = 0;
};

/// Keeps its object in the middle of the chase camera's view, on its near plane.
class FollowCamTarget : public Component {
 public:
  void OnFrame() override;
};

}  // namespace vandrel
