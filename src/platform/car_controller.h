#pragma once

/// A car on sprung wheels: an engine with an automatic gearbox, steering that tightens less at
/// speed, brakes, a handbrake that lets the tail slide, a boost, an engine sound that follows the
/// revs, dents, and a driver that takes it round a chain of waypoints by itself.

#include <vector>

#include "platform/audio.h"
#include "platform/physics.h"

namespace vandrel {

/// What a car's controller tells of each hit that it counts as damage.
class CarDamageReport {
 public:
  virtual void NewCarDamage() = 0;

 protected:
  ~CarDamageReport() = default;
};

struct CarWheel {
  Ref<WheelCollider> Collider;
  Ref<Object> Model;  ///< put where the hub is, steered and rolled
  bool Steers = false;
  bool Driven = false;
  bool Rear = false;  ///< held by the handbrake
};

/// Kilometres an hour for speeds, as the game's restrictor is; metres and newtons otherwise.
class CarController : public Component {
 public:
  std::vector<CarWheel> Wheels;
  float DriveForce = 9000;   ///< newtons at the road in first gear
  float MaxSteerAngle = 34;  ///< degrees, standing
  float FastSteerAngle = 7;  ///< degrees, at the top speed
  float SteerSpeed = 3;      ///< of the whole swing, a second
  float BrakeForce = 14000;  ///< newtons, all wheels together
  float HandbrakeForce = 9000;
  float ReverseSpeed = 35;  ///< at most
  int Gears = 5;
  float IdleRpm = 900, RedlineRpm = 6500;
  float MinCollisionForce = 7;  ///< m/s of closing speed below which a hit does no harm
  float DentDepth = 0.12f;      ///< metres at most that a panel is pushed in

  // Inputs, written by whoever drives it
  float gas = 0;        ///< -1 reverses once it has stopped
  float brake = 0;      ///< 0..1
  float steering = 0;   ///< -1..1, right positive
  float handbrake = 0;  ///< 0 or 1
  float boost = 1;      ///< engages above 1.5 with gas above 0.8: its power, and its top speed
  float topSpeed = 210;
  bool DriveEnabled = true;  ///< while false the car is held where it is

  /// The restrictor: the body never goes faster than maximumBrideSpeedCurrent.
  float maximumBrideSpeedDefaultInit = 220;
  float maximumBrideSpeedCurrent = 220;
  /// Near the restrictor the engine's note holds here, with a slight waver.
  float lastStablePitch = 1;
  float lastStablePitchCount = 0;

  Ref<AudioSource> EngineSound;  ///< a loop; its pitch follows the revs
  Ref<AudioSource> StartSound, CrashSound, SkidSound;
  Ref<AudioSource> RollSound;  ///< a loop: the tyres on the road, louder the faster
  Ref<Object> ExhaustFlame;
  std::vector<Ref<Object>> DentParts;  ///< the panels that hits push in

  Ref<Component> carPhysics;  ///< the CarDamageReport on the same object, taken when it wakes

  bool forceStopEngine = false;
  bool IsEngineRunning() const { return running_; }
  float fuel() const { return fuel_; }

  /// The engine comes to life a second later, unless it is killed before.
  void StartEngine();
  void KillEngine();
  void SetExhaustFlame(bool on);

  int Gear() const { return gear_; }  ///< 0 in reverse, else 1 up
  float Rpm() const { return rpm_; }
  float SpeedKmh() const;
  /// How hard the tyres slide, 0 for none: for skid sounds and smoke.
  float Skid() const { return skid_; }
  int WheelsOnGround() const;

  void OnWake() override;
  void OnStep() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Started();
  void Steer();
  void Drive(float forward_speed);
  void ShiftGears(float forward_speed);
  void Restrict();
  void PlayEngine();
  void TurnWheelModels();
  void Dent(Vec3 point, float closing);
  float GearTop(int gear) const;  ///< km/h
  bool Boosting() const { return boost > 1.5f && gas > 0.8f; }

  Ref<RigidBody> body_;
  bool running_ = false;
  float fuel_ = 0;
  int gear_ = 1;
  float rpm_ = 0;
  float steer_angle_ = 0;
  float skid_ = 0;
  std::vector<Vec3> dent_home_;
};

/// Drives its car along Waypoints, round and round, for LapsTotal laps, and then stops it.
///
/// A waypoint counts as passed once the car is level with the plane across its forward axis.
class WaypointDriver : public Component {
 public:
  std::vector<Ref<Object>> Waypoints;
  int LapsTotal = 1;
  float CruiseSpeed = 120;  ///< km/h on a straight
  float CornerSpeed = 45;   ///< km/h through a turn of a right angle
  float LookAhead = 12;     ///< metres beyond the waypoint at which it aims

  int CurrentWaypoint = 0;
  int Lap = 0;  ///< laps completed
  bool IsFinished = false;

  void OnWake() override;
  void OnStep() override;

 private:
  bool HasPassed(const Object& waypoint) const;
  void Finish();

  Ref<CarController> car_;
};

}  // namespace vandrel
