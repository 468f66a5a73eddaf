#pragma once

#include <vector>

#include "platform/car_controller.h"
#include "platform/particles.h"
#include "vehicles/car/car_parts.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

/// A car. Its CarController drives it; this maps the game's inputs onto it, caps its speed as
/// missions ask, gives it a boost, knocks panels off in hard side hits, carries it on ferries and
/// fails the drive when it reaches water. Speeds given to it are in km/h.
class CarPhysics : public VehiclePhysics, public CarDamageReport {
 public:
  std::vector<Ref<DestructableCarPart>> destructRight, destructLeft;
  Template DestructEffect;  ///< made on a panel that comes off
  Ref<Object> DoorLeft;     ///< holds the left door, which may come off
  Ref<Object> SteerModel;   ///< the steering wheel
  Template heliSplash;      ///< made where the car meets water

  float goalMaxSpeed = 220;       ///< what the restrictor eases towards
  float maximumBrideSpeed = 220;  ///< the restrictor without the boost
  float Nos = 1;                  ///< the boost gauge, 0..1
  float WaitUntilNextDestruct = 0;
  float goalSteer = 0;
  Ref<vandrel::CarController> CarController;
  bool wantToUseNos = false;
  bool isMovingPlatform = false;
  int nbPlatformCol = 0;
  bool DontAllege = false;
  float currentSteer = 0;  ///< eased, as the steering wheel shows it
  float TimeBwt2Destruct = 2;
  Ref<ParticleSystem> SpeedTrail;  ///< the child "SpeedTrail"
  bool isSpeedTrailActive = false;
  Vec3 rotationSteer{0};
  float SpeedUseNos = 0.3f;       ///< of the gauge, a second
  float SpeedRecoveryNos = 0.3f;  ///< likewise
  Event<> GetCarDamageFunc;

  void InputMotor(float force);
  void InputSteer(float force);
  float InputGetSteer() const { return currentSteer; }
  void InputBreak(float force);
  void InputNos(bool nos);
  void InputReset() override;
  void InputStartEngine(bool start);
  void StartAfterLoadingMission() override;

  void SetDefaultMaxspeed();
  void SetCustomMaxspeed(float maxs);
  void SetMaxSpeedInit() override { SetDefaultMaxspeed(); }
  void SetMaxSpeed(float speed) override { SetCustomMaxspeed(speed); }
  void StopAll() override;
  void InputChangeControl(bool isActive) override;
  float HandsSteering() const override { return currentSteer; }

  void NewCarDamage() override;
  bool isDoorLeftDestroyed() const;
  /// Puts every panel back and stops the engine.
  void ResetAndRepare();

  void OnWake() override;
  void OnFrame() override;
  void OnStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  // car_physics.cpp
  void DisableAllDelayed();
  void SetParked(bool parked);
  void ResetPhysics();

  // car_boost.cpp
  void SetBoost(bool on);
  void FillNos();
  void ShowNos() const;
  void ShowSpeedTrail();

  // car_contacts.cpp
  void KeepMotionThrough(const Collision& collision);
  void KnockPanelOff(const Collision& collision);
  void FailedWater(Collider& water);

  Ref<FlipHelper> thisFlipHelper;
  Vec3 currentVel{0}, currentVelAngle{0};
  Ref<Object> parentBeforePlatform;
};

}  // namespace vandrel
