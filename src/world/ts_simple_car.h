#pragma once

#include <optional>
#include <vector>

#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/traffic.h"

namespace vandrel {

/// The tag of every ambient traffic car.
inline constexpr const char* kTrafficCarTag = "TrafficCar";

/// An ambient traffic car, driven by its TrafficAI. Near the player it is a rigid body on wheels
/// with its detailed model; further off it is kinematic, shows a cheap model, moves itself along
/// its heading and keeps to the ground with a ray. Speeds are in m/s.
class TSSimpleCar : public Component {
 public:
  bool superSimplePhysics = false;              ///< the far-range mode is on
  Ref<Object> RealCar;                          ///< the detailed model, with the wheels
  Ref<Object> ImposterCar;                      ///< the cheap model
  std::vector<Ref<WheelCollider>> FrontWheels;  ///< steered and braked
  std::vector<Ref<WheelCollider>> BackWheels;   ///< driven and braked
  float MaxSpeed = 13;                          ///< also what the engine's pitch is measured by
  float currentMaxSpeed = 13;                   ///< MaxSpeed, or more on a fast lane
  float mySpeed = 0;
  bool upSideDown = false;
  bool carCanCrash = false;
  bool isBreaking = false;
  float EngineTorque = 600;      ///< newton metres at full throttle
  float maxAcceleration = 5;     ///< m/s² above which the real car is held back by drag
  float brakeTorque = 400;       ///< newton metres at full brake
  float vitesseXZ_imposter = 0;  ///< the far-range speed ("vitesse")
  float goalVitesseXZ_imposter = 0;
  float accXZ_imposter = 0.1f;  ///< m/s² once it wakes, when multiplied by 50; braking is twice it
  float turnSpeed_imposter = 3;  ///< degrees a second at full steering, once multiplied by 50
  bool crashed = false;
  Ref<ParticleSystem> crashedSmokes;  ///< with an AudioSource of its own, the crash sound
  float minSpdForCrash = 10;          ///< relative speed at which the player's hit crashes it
  Ref<Object> CoM;                    ///< marks the centre of mass
  float steering = 0;
  float lastSpeed = 0;
  float myAccel = 0;  ///< m/s², measured in real mode
  Vec3 currentSpeed_imposter = kZero;
  LayerMask layerMask = 33280;  ///< layers 9 and 15, which roads are on
  std::optional<RayHit> groundHit;
  float groundDistance = 0;   ///< metres, 5 when the probe found nothing
  float RefreshTime = 0.15f;  ///< seconds between ground probes
  float countRefreshTime = 0;
  bool isPause = false;

  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnStep() override { UpdateCarTraffic(Time::Delta()); }
  void OnCollisionEnter(const Collision& collision) override;

  void OnAIUpdate(float steering, float brake, float throttle, bool isUpSideDown);
  void UpdateCarSpeed(float& carSpeed) const { carSpeed = mySpeed / 1.5f; }
  void OnCloserRange();
  void OnFarRange();
  void MakeItReal(bool yes);
  void GoingCrash();
  void UpdateMaxSpeed();
  void SetPause(bool yes, bool setSpeedInit);
  void UpdateCarTraffic(float dt);

 private:
  float MaxSpeedOfLane() const;
  void UpdateReal(float dt);
  void UpdateImposter(float dt);
  void ProbeGround();

  Ref<RigidBody> body;
  Ref<Object> myTransform;
  Ref<TrafficAI> trafficAI;
  Ref<TrafficNavigation> trafficNav;
  Ref<AudioSource> audioSource;
};

}  // namespace vandrel
