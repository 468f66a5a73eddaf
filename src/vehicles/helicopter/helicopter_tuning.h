#pragma once

namespace vandrel {

/// How one model of helicopter handles. "Pale" is a rotor blade.
struct HelicopterTuning {
  // In m/s² at full control
  float ALTITUDE_ACC = 30;
  float STRAFE_ACC = 30;  ///< backwards too
  float TURN_ACC = 10;    ///< newton metres for each kilogram

  // Degrees at full control
  float FORWARD_TILT_ACC = 16;
  float TURN_TILT_ACC = 30;  ///< also the most that it banks
  float STRAFE_TILT_ACC = 15;
  float TURN_TILT_ACCSPEED = 1.4f;  ///< how fast the attitude follows, per second

  // In m/s
  float FORWARD_MAXSPEED = 70;
  float ALTITUDE_MAXSPEED = 30;
  float STRAFE_MAXSPEED = 14;
  float BACKWARD_MAXSPEED = 14;
  float CRASH_LAND_MAXSPEED = 13;  ///< a contact at a higher vertical speed is a crash
  float CRASH_MAXSPEED = 25;       ///< and one at a higher speed in any direction
  float TURN_MAXSPEED = 0.66f;     ///< rad/s

  // Per second: how fast each control builds up (ACC) and dies away (ATT)
  float FORWARD_INERTIE_ACC = 1.2f, FORWARD_INERTIE_ATT = 1.5f;
  float STRAFE_INERTIE_ACC = 3, STRAFE_INERTIE_ATT = 3;
  float ALTITUDE_INERTIE_ACC = 1, ALTITUDE_INERTIE_ATT = 3;
  float TURN_INERTIE_ACC = 3, TURN_INERTIE_ATT = 3;
  float TURN_INERTIE_ACCMAX = 0.6f;  ///< limits one step of the turn's

  float SimuleDragY = 0.5f;     ///< per second: damps a climb or a fall once the lever is let go
  float ForceMaxFreefall = 15;  ///< m/s² that a dead helicopter's fall gains with time

  float forceUp_turbulance = 0.6f;    ///< m/s² of bobbing in slow flight
  float forceTurn_turbulance = 0.5f;  ///< and degrees of wobble

  float StatusEngineIdlePercent = 0.5f;  ///< idle power, as a share of gravity

  // The rotor's degrees a second
  float rotatePaleStart = 73;  ///< for each m/s² of power, while it spools
  float rotatePaleIdle = 1100;
  float rotatePaleForce = 400;   ///< added by a full collective
  float rotatePale2Percent = 2;  ///< the tail rotor's over the main one's

  float maxParticleSmoke = 65;  ///< exhaust particles a second
  float maxTimeToStart = 2;     ///< seconds that they take to fade in or out
};

}  // namespace vandrel
