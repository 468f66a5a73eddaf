#pragma once

#include "platform/particles.h"
#include "vehicles/aircraft/aircraft_parts.h"
#include "vehicles/aircraft/aircraft_tuning.h"
#include "vehicles/flying_vehicle.h"

namespace vandrel {

class AntiRollBar;
class Engine;

/// An aeroplane. It is flown by design, not by aerodynamics: each step cancels gravity, pushes it
/// along its nose, turns it towards the attitude that the stick asks for and caps its speed.
///
/// Its body also carries an Engine, an Ombre, an AntiRollBar and a Turbulence.
class AircraftPhysics : public FlyingVehicle, public AircraftTuning, public AircraftParts {
 public:
  enum class StatusEnum { Ground, Fly, Water };

  StatusEnum StatusInit = StatusEnum::Ground;  ///< what it is in when boarded
  StatusEnum Status = StatusEnum::Ground;

  // The controls
  float Thrust = 0;  ///< 0..1, or negative for reverse on the ground
  float Pitch = 0;   ///< -1..1; negative raises the nose
  float Roll = 0;    ///< -1..1; positive banks right
  bool Breaks = false;
  bool AutoHandBrake = false;  ///< the parking brake, which the throttle releases
  bool GearON = true;

  float currentThrustCmd = 0;  ///< the throttle, as far as the engine has followed it
  float colisionSpeedFwd = 0;  ///< m/s at the last touchdown or collision
  float colisionSpeedDown = 0;

  // They all follow from the top speed, which missions may lower.
  float THRUST_MAXSPEED_REALMAX = 0;  ///< m/s
  float THRUST_MAXSPEED_CURRENT = 0;  ///< m/s, the cap of the last step in flight
  float GROUND_TAKEOFF_SPEED = 0;     ///< m/s
  float GROUND_LAND_SPEEDFWD_BEFORECRASH = 0;
  float GROUND_LAND_SPEEDDOWN_BEFORECRASH = 0;
  float GROUND_SPEED_BEFORECRASH = 0;
  float GROUND_THRUST_FORCE = 10;  ///< m/s² on the ground at a full throttle
  float DELTASPEED_ASCENSION = 0;  ///< m/s that a dive adds to the cap and a climb takes
  float THRUST_FORCE = 50;         ///< m/s² in flight, always

  Ref<Engine> MyEngine;

  bool GetEngineOn() const override;
  void SetMaxSpeedInit() override { SetMaxSpeed(THRUST_MAXSPEED); }
  void SetMaxSpeed(float speed) override;
  void StopAll() override;
  void InputChangeControl(bool isActive) override;
  void JumpOut() override;
  float HandsSteering() const override { return 0.5f * Clamp(Roll + Pitch, -1, 1); }

  void GearOnOff(bool status);
  bool BreaksOnOff(bool status) { return Breaks = status; }
  void SetFastProp(bool yes);
  void SetHasWaterLanding();

  void SwitchFly();
  /// `start` is for boarding, which makes no touchdown sound.
  void SwitchGround(bool start);
  void SwitchWater();

  /// A force above 0.5 blows it apart.
  void FailedCrash(float forceCrashVitesse);
  void FailedWater(Collider& other);

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  // aircraft_physics.cpp
  void SetParked(bool parked);
  void DisableAllDelayed();
  void MeasureSpeed();
  void FollowThrottle(float target);

  // aircraft_flight.cpp
  void StepFlight();
  void PushThroughAir();
  void SteerByAttitude(float authority, float stall);
  void SteerByRate(float authority, float stall);
  void MeasureClimb(float steepest);
  void GlideEmpty();

  // aircraft_ground.cpp
  void StepSurface();
  void PushOnSurface();
  /// Drag alone would let it creep down a slope, so the parking brake then locks the wheels.
  bool IsHeldStill() const { return AutoHandBrake && GearON && Speed < 1; }
  void Rotate();
  void SettleOnSurface(StatusEnum surface, float anti_roll, float forward_grip, float side_grip);
  void SetSpray(bool on);

  // aircraft_crash.cpp
  void CheckLanding();
  void CheckRollingIntoWater();
  void NoteImpact(Vec3 velocity);
  void CrashGearOffOnGround() { FailedCrash(0); }
  void Wreck(float force, std::string explanation);

  // aircraft_display.cpp
  void ShowFastProp(bool yes);
  void SquealBrakes();
  void MoveSurfaces();
  void SpinPropellers();
  void TiltModel();
  void ShowSurfaceSpeed();

  Ref<AntiRollBar> myAntiRoll;
  std::vector<Ref<WheelCollider>> AllWheel;
  std::vector<Ref<ParticleSystem>> WaterRLR;  ///< the spray

  float COEF_ASCENSION = 0;  ///< -1 in a full climb, 1 in a full dive
  float currentGroundWait = 0;
  float currentFlyWait = 0;
  float currentPitchCmd = 0;
  float currentRollCmd = 0;
  float currentDrag = 0;
  float takeoffPitch = 0;  ///< how far the take-off rotation has come, 0 to 1
  float mainTransformYrot = 0;
  bool bTrailerAile = false;  ///< the trails follow the wings
  bool fastProp = false;
  bool audioOnceBrake = false;
};

}  // namespace vandrel
