#pragma once

#include "platform/math.h"

namespace vandrel {

/// How one model of boat handles, and how its hull model rocks. Per-step factors assume the
/// fixed step.
struct BoatTuning {
  float enginePower = 2000;  ///< newtons at full throttle; missions change it
  float steerPower = 200;    ///< newton metres of yaw at full rudder
  float reverseThrust = 0.3f;
  float maxVelocity = 30;  ///< m/s

  // Damping that replaces the body's own drag, in the boat's frame: x sideways, y up, z forward
  Vec3 waterLinearDrag{4, 10, 1};
  Vec3 waterAngularDrag{2, 2, 2};
  float dragCoef = 0.01f;          ///< share of the velocity lost per step for each unit above
  float dragCoefAngular = 0.05f;   ///< the same about pitch and roll
  float dragCoefAngularY = 0.07f;  ///< and about yaw

  float waterLine = 0;  ///< metres: below this height over the water the hull is in it

  // The idle swell
  float oscilationTime = 30;  ///< seconds between new swells
  float oscilationForce = 3;  ///< the most of each random frequency and amplitude

  // Under way
  Vec3 oscilationVelocityFactor{3, 0, 2};  ///< x: m/s of forward speed for each degree of pitch
  Vec3 oscilationVelocitySpeed{2, 0, 4};   ///< how fast the pitch (x) and the heel (z) follow
  Vec2 pitchOscilationMaxAngle{10, 2};     ///< degrees bow up, and bow down in reverse
  float rollOscilationMaxAngle = 30;       ///< degrees of heel at full rudder

  bool MoveHandWheel = true;           ///< the pilot's hands follow the rudder
  float motorRotationLimite = 60;      ///< degrees that the outboard turns; 0 holds it straight
  Vec2 motorSoundPitchLimit{0.2f, 1};  ///< at idle and at full throttle

  float rayOffset = 4;  ///< metres above the origin that the ray down starts from
};

}  // namespace vandrel
