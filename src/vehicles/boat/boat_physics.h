#pragma once

#include "vehicles/boat/boat_parts.h"
#include "vehicles/boat/boat_tuning.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

/// A motor boat. It never crashes. While it is driven the sea is opened (its volumes are
/// triggers), and the boat floats by its own buoyancy on what its ray down finds: it measures
/// the water itself and carries no ground probe. Its own per-axis damping stands in for the
/// body's drag, which must be 0.
///
/// Other vessels that it may bump are tagged "Vehicule". A boat that carries a BoatAI is a race's
/// rival: it is neither parked nor boarded, and the player's bumps and buttons are not its own.
class BoatPhysics : public VehiclePhysics, public BoatTuning, public BoatParts {
 public:
  bool engineOn = false;

  // Written by the input mapper, together
  float thrust = 0;  ///< -reverseThrust..1
  float absThrust = 0;
  float steer = 0;  ///< -1..1, positive to the right

  float currentMaxVelocity = 30;  ///< m/s

  // What the last step found and did
  float thrustForce = 0;    ///< newtons
  float archimedForce = 0;  ///< newtons of buoyancy
  float steerForce = 0;     ///< newton metres of yaw at a standstill
  float velocitySteer = 0;  ///< and under way
  Vec3 velocity{0};         ///< m/s in the boat's own frame
  Vec3 angularVelocity{0};  ///< rad/s in its own frame
  Vec3 drag{0}, angularDrag{0};
  bool inWater = true;
  /// Metres from the surface below up to the origin; infinite over nothing at all.
  float groundDistance = 0;
  Vec3 bodyRotation{0};  ///< degrees, each -180..180
  Vec3 boatRotation{0};  ///< degrees that the hull model is turned by
  float motorRotation = 0;

  /// A race's rival sets off: it floats free, with its engine running.
  void StartAIPhysics();

  void InputMotor(float force);
  void InputSteer(float force) { steer = force; }
  void InputReset() override;
  void SetEngine(bool on);

  void SetMaxSpeedInit() override { SetMaxSpeed(maxVelocity); }
  void SetMaxSpeed(float speed) override { currentMaxVelocity = speed; }
  void StopAll() override;
  void InputChangeControl(bool isActive) override;
  void StartAfterLoadingMission() override;
  float HandsSteering() const override { return MoveHandWheel ? 0.5f * Clamp(steer, -1, 1) : 0; }

  void OnWake() override;
  void OnStep() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

 private:
  // boat_physics.cpp
  void SetParked(bool parked);
  void PlaySea(bool on);

  // boat_hull.cpp
  void MeasureWater();
  void MeasureSpeeds();
  void Push();
  void Float();
  void Right();
  void Steer();
  void Damp();

  // boat_effects.cpp
  void Rock();
  void TurnMotor();
  void TuneMotorSound();
  void Spray();
  void StopEffects();

  Vec3 currentVel{0}, currentVelAngle{0};  ///< world velocities at the start of the step
  Vec3 previousVelocity{0};
  bool previousInWater = true;
  Vec3 oscilationAmplitude{0}, oscilationFrequency{0};
  float oscilationTimer = 0;
  float timeDuringHelpCollision = 0;  ///< seconds for which a bump with a vessel keeps its motion
  bool seaIsOurs = false;             ///< it started the sea's ambience, and must stop it
  bool isRacer = false;               ///< it carries a BoatAI, and no player ever takes it
};

}  // namespace vandrel
