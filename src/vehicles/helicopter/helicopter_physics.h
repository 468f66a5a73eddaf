#pragma once

#include "vehicles/flying_vehicle.h"
#include "vehicles/helicopter/helicopter_parts.h"
#include "vehicles/helicopter/helicopter_tuning.h"

namespace vandrel {

/// A helicopter. It is flown by design, not by aerodynamics: at full power its lift cancels
/// gravity, each control adds a push of its own, and its pitch and bank are written, not simulated.
///
/// Its body also carries an Ombre. The collider that it lands on is tagged "Landing", and those
/// that strike sparks "Pale" or "Body".
class HelicopterPhysics : public FlyingVehicle, public HelicopterTuning, public HelicopterParts {
 public:
  enum EngineStatusEnum {
    Engine_OFF = -3,
    Engine_STOP = -2,        ///< cut, and winding down
    Engine_IDLEGROUND = -1,  ///< after a landing
    Engine_START = 1,        ///< spooling up to idle
    Engine_READY = 2,        ///< able to lift off; in the air, spooling up to full power
    Engine_MAX = 3,
  };

  EngineStatusEnum EngineStatus = Engine_OFF;
  bool IsOnGround = true;
  bool CanCrash = true;
  bool IsEngineFailure = false;
  bool IsPaleContact = false;  ///< a rotor or the hull is scraping something

  // The controls, -1..1: up, forward, sliding right and turning right
  float forceAltitude = 0, forceForward = 0, forceStrafe = 0, forceRight = 0;
  /// What a storm adds to the stick.
  float tempestForward = 0, tempestRight = 0;
  /// The controls, as far as the helicopter has followed them.
  float hAltitude = 0, hMove = 0, hStrafe = 0, hTurn = 0;

  // In m/s
  float SpeedForward = 0, SpeedStrafe = 0, SpeedAltitude = 0;
  float FORWARD_MAXSPEED_CURRENT = 0;  ///< the cap on its whole velocity
  float SpeedForward01 = 0;            ///< 1 from a little below the cap
  float SpeedTurn = 0;                 ///< rad/s
  float SpeedEngine = 0;               ///< the rotor's power, as m/s² of lift
  float SpeedPale = 0;                 ///< the rotor's degrees a second
  float FORWARD_ACC = 80;  ///< m/s² at full stick; the cap sets it to 2.15 times itself

  // For missions. Boarding clears the first two.
  float MissionReduceTurn = 0;  ///< scales the turn and the bank; 0 stands for 0.95
  Ref<Object> JumpDirection;    ///< what the pilot faces on bailing out
  Ref<Object> LadderPos;        ///< the child "PlayerLadder", from which tools hang

  void InputThrust(float force) { forceAltitude = force; }
  void InputForward(float force) { forceForward = force + tempestForward; }
  void InputTurn(float force) { forceRight = force + tempestRight; }
  void InputStrafe(float force) { forceStrafe = force; }

  void StartEngine(bool on);
  /// For good: it tumbles and falls, and crashes at its next contact.
  void EngineFailure();
  /// A force above 0.5 blows it apart.
  void OnClickCrash(float force);

  bool GetEngineOn() const override { return EngineStatus >= Engine_IDLEGROUND; }
  void SetMaxSpeedInit() override { SetMaxSpeed(FORWARD_MAXSPEED); }
  void SetMaxSpeed(float speed) override;
  void StopAll() override;
  void InputChangeControl(bool isActive) override;
  void JumpOut() override;
  float HandsSteering() const override { return 0.5f * Clamp(forceRight + forceForward, -1, 1); }

  void OnWake() override;
  void OnStep() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision&) override { SetSparks(false); }
  void OnTriggerEnter(Collider& other) override;

 private:
  // helicopter_physics.cpp
  void SetParked(bool parked);
  void DisableAllDelayed();
  void statusGround(bool onGround);

  // helicopter_flight.cpp
  void FollowControls();
  void MeasureSpeeds();
  void StepFlight();
  void Lift();
  void Yaw();
  void Travel();
  void Strafe();
  void Tilt();
  void Bob();
  float TurnShare() const { return MissionReduceTurn == 0 ? 0.95f : MissionReduceTurn; }

  // helicopter_engine.cpp
  void StopEngine();
  void Spool();
  void WindDown(float per_second);
  void TurnRotors();
  void EnableRotors(bool on);
  void SetProp(bool fast);

  // helicopter_crash.cpp
  void CheckTouchdown(const Collision& collision);
  void CheckScrape(const Collision& collision, bool rotor_turns);
  void SetSparks(bool on);
  void Tumble(Vec3 torque, float angular_drag);
  void StartGlide(Vec3 torque, float drag);
  void Glide();
  void FailedWater(Collider& water);
  void Wreck(float force, std::string explanation);

  float FORWARD_ACC_CURRENT = 0;
  float goalHeight = 0;       ///< held while the stick is off centre
  float curForceForward = 0;  ///< the size of the forward stick, eased
  float lastTiltTurn = 0;     ///< the turning stick, eased
  Vec2 hTilt{0};              ///< degrees of bank to the right, and of nose down
  Vec3 countTurb{0};          ///< the phases of the bobbing
  float addTurbX = 0, addTurbY = 0;
  float initAngularDrag = 0;
  float countSoundGround = 0;  ///< seconds for which a touchdown is silent
  Vec3 paleContactPos{0};
  Vec3 ForwardJumpOut{0};  ///< the way that it glides
};

}  // namespace vandrel
