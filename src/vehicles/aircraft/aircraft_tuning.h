#pragma once

#include "platform/math.h"

namespace vandrel {

/// How one kind of aeroplane handles. Speeds are m/s and angles degrees; a "step" is a physics
/// step. Curves take Speed01 unless they say otherwise. "Decroche" is a stall.
struct AircraftTuning {
  bool EasyPitch = true;  ///< the stick sets an attitude; otherwise it sets a rate of turn
  bool EasyRoll = true;   ///< without EasyPitch, a centred stick levels the wings
  bool InitEngineOn = true;
  bool DisableFly = false;
  bool DisableThrust = false;
  bool hasAnimGear = true;
  bool hasWaterLanding = true;  ///< it lands on water, and only there

  float THRUST_MAXSPEED = 26;
  float THRUST_MAXSPEED_BACK = 5;
  float THRUST_GOAL_ACC = 0.006f;  ///< most that the throttle command moves in a step
  float THRUST_MINAIR_RATIOSPEED =
      0.53f;                          ///< share of the top speed that it always keeps in flight
  float TRHUST_FORCE_DECROCHE = 20;   ///< how hard a stall pulls down
  float SPEEDPOURCENT_ASCENSION = 0;  ///< share of the top speed that a dive adds and a climb takes
  Curve THRUST_DECROCHE_CURVE;        ///< how stalled it is, 0 to 1
  Curve ALLCONTROL_SPEED_CURVE;       ///< how well the controls bite, 0 to 1
  Curve GROUND_THRUST_CURVE;          ///< takes the throttle
  Curve COEF_ASCENSION_CURVE;         ///< takes the pitch as a share of its greatest

  // Shares of the top speed
  float GROUND_TAKEOFF_RATIOSPEED = 0.7f;
  float GROUND_LAND_RATIOSPEEDFWD_BEFORECRASH = 0.9f;
  float GROUND_LAND_RATIOSPEEDDOWN_BEFORECRASH = 0.25f;
  float GROUND_RATIOSPEED_BEFORECRASH = 0.5f;

  float GROUND_WAIT_TAKEOFF = 1.5f;  ///< seconds from touchdown until it can take off again
  float FLY_WAIT_CRASH = 1;          ///< seconds from lift-off until it can touch down again

  float AIR_DRAG = 1.4f;
  float GROUND_DRAG = 0.2f;
  float GROUND_BREAK_DRAG = 1.2f;
  float GROUND_TURN_MAX = 17;
  Curve GROUND_TURN_CURVE;
  float GROUND_ANTIBAR = 5000;

  // With EasyPitch. Each step closes 1/SPEED of the gap to the attitude, by ATT at most.
  float PITCH_EZ_SPEED = 50, PITCH_EZ_MAX = 25, PITCH_EZ_ATT = 1;
  float ROLL_EZ_SPEED = 30, ROLL_EZ_MAX = 30, ROLL_EZ_ATT = 0.8f;
  float PITCH_EZ_FORCE_SUP = 1;  ///< how much the stick lifts it directly
  float TURN_EZ_FORCE = 1200;    ///< rad/s² of yaw at full stick
  float TURN_DECROCHE = 6;       ///< how far the nose rises at full bank

  // Without EasyPitch. SPEED is degrees a step; GOAL_ACC is most that the command moves in one.
  float PITCH_HD_SPEED = 0.6f, PITCH_HD_GOAL_ACC = 0.3f;
  float ROLL_HD_SPEED = 1.3f, ROLL_HD_GOAL_ACC = 0.3f;
  Curve PITCH_HD_BYSPEED_CURVE;
  float TURN_HD_SPEED = 0.5f;
  float TURN_HD_FORCE_DECROCHE = 0.5f;  ///< how fast the nose drops: stalled, inverted or on edge
};

}  // namespace vandrel
