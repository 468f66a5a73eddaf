#pragma once

#include "platform/physics.h"

namespace vandrel {

/// Shakes a flying body with slow random wobbles and bumps, for as long as it is enabled.
class Turbulence : public Component {
 public:
  float turbulenceForce = 1;  ///< 0 is calm; above 1 it also yaws, and everything swings slower
  float AmpX = 0.15f;         ///< pitch, rad/s²
  float AmpZ = 0.2f;          ///< roll and yaw, rad/s²
  float AmpY = 10;            ///< bumps, m/s²
  float Hz = 0.5f;            ///< seconds between new strengths
  float SpeedX = 3, SpeedZ = 2, SpeedY = 2;  ///< rad/s

  void RandomForce();

  void OnWake() override;
  void OnStep() override;

 private:
  Ref<RigidBody> thisRigidbody;
  float countX = 0, countZ = 0, countY = 0;  ///< phases
  float countRandom = 0;
  float force01X = 0, force01Z = 0, force01Y = 0;
};

/// A wing-tip trail that a TrailTurbulenceManager sways.
class TrailTurbulence : public Component {
 public:
  void SetUpdate(float Amplitude);

  void OnStart() override { initPos = Owner().LocalPosition(); }

 private:
  Vec3 initPos = kZero;
};

class TrailTurbulenceManager : public Component {
 public:
  float Speed = 25;
  float Speed2 = 0.5f;      ///< rad/s at which the pace of the sway swells and ebbs
  float Amplitude = 0.03f;  ///< metres

  void OnWake() override;
  void OnFrame() override;

 private:
  float count = 0, count2 = 0;
  std::vector<Ref<TrailTurbulence>> allTrails;
};

/// From -1 to 0.99, in hundredths.
float RandomGust();

}  // namespace vandrel
