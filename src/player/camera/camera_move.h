#pragma once

#include "core/config.h"
#include "core/layers.h"
#include "platform/physics.h"

namespace vandrel {

class Camera;

/// The chase camera. Its object also carries the Camera, and a source for the sound of a change.
/// Distances are metres and angles degrees.
class CameraMove : public Component {
 public:
  /// How it follows one kind of target.
  struct Framing {
    float DistanceDefault = 0;
    float AngleDefault = 0;         ///< above the target
    float VectorUP = 0;             ///< how far above the target's origin it looks
    Vec2 minAngle{0};               ///< the lowest and highest that the player can drag it
    float rotationDamping = 0.05f;  ///< share of the target's turn followed in a step
    float cameraChangeSpeed = 3;    ///< seconds of gliding to a new target
  };

  enum class OnFoot { Ground, Falling, Gliding };

  Framing CAR{5.6f, 8, 0.6f};
  Framing CHAR{
      .DistanceDefault = 4, .AngleDefault = 10, .VectorUP = 1.6f, .rotationDamping = 0.025f};
  Framing AIRPLANE;  ///< also helicopters and boats; each brings its own distance, angle and height
  Vec2 CAR_maxAngleCamFollowPitch{50, -90};
  float InitDistance = 0;  ///< where it starts from after a cut
  LayerMask layerMask =
      MaskOf(WaterLayer, PlayerVehicleLayer, GroundLayer, MediumSceneryLayer, LargeSceneryLayer);

  Ref<Object> target;           ///< to the rest of the game, this is where the player is
  Vec3 targetPosition = kZero;  ///< the point looked at
  Ref<Camera> thisCam;

  float goalDistance = 0;
  float goalVectorUP = 0;
  Vec2 minAngle{0};

  bool isShaking = false;
  float speedShake = 15;  ///< rad/s
  float ampShake = 0.008f;

  /// `init` cuts to the new target instead of gliding.
  void ChangeFocusCam(Config::PlayerControlEnum controler, bool init);

  /// 0 is the chase camera, and the rest are the vehicle's fixed views.
  void ChangeCameraPosition(int state);
  void ChangeCameraCharacterPos(OnFoot pos);

  void SetAngleAndUp(float dist, float angle, float up);
  void ChangeCameraAngle(float angle);
  void ChangeCameraDistance(float d) { goalDistance = d; }
  void ChangeCameraVectorUP(float d) { goalVectorUP = d; }
  void ChangeCameraMinAngle(float x, float y) { minAngle = {x, y}; }

  /// Adds to the player's orbit.
  void setRotate(float x, float y, float z);
  /// Whether the orbit swings back to zero.
  void setResetView(bool b) { isRetourAngleNormal = b; }

  void PlayChangeSound() const;

  void OnWake() override;
  void OnStep() override;
  void OnAfterFrame() override;

 private:
  void Follow(Object& subject, const Framing& framing);
  void Chase();
  void ReturnOrbit();
  void FollowGoals();
  void FollowPitch();
  LayerMask BlockingLayers() const;
  void AvoidObstacles(Vec3 direction, LayerMask blocking);
  void Shake();
  void DriftAway();

  int currentCameraPosition = 0;
  Vec3 rotateView = kZero;  ///< the player's orbit
  Vec3 velocity = kZero;    ///< of its return
  bool isRetourAngleNormal = true;

  float isPlayerTransition = 0;  ///< seconds of gliding left
  float cameraChangeSpeed = 0;
  float rotationDamping = 0;
  Vec2 maxAngleCamFollowPitch{0};

  float distance = 0;
  float currentDist = 0;  ///< added while the aeroplane's stick is pulled
  float vectorUP = 0;
  Vec3 backwardUp = -kForward, goalBackwardUp = -kForward;
  float currentRotationAngle = 0;  ///< the followed yaw
  float angleTargetOnGround = 0;   ///< the followed pitch

  Vec3 countShake = kZero;
  float countWinning = 0;  ///< seconds of drifting since a loss
};

}  // namespace vandrel
