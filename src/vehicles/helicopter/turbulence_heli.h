#pragma once

#include "platform/scene.h"

namespace vandrel {

class HelicopterPhysics;

/// A storm, which a mission adds to a helicopter's body: it shakes the stick and bumps the
/// helicopter up and down.
class TurbulenceHeli : public Component {
 public:
  float turbulenceForce = 1;
  float AmpX = 0.7f, AmpZ = 0.3f;            ///< on the turning and the forward stick
  float AmpY = 40;                           ///< m/s²
  float SpeedX = 2, SpeedZ = 4, SpeedY = 4;  ///< rad/s
  float Hz = 1;                              ///< seconds that one gust lasts

  void OnWake() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  Ref<HelicopterPhysics> thisHeli;
  float countX = 0, countZ = 0, countY = 0;
  float countRandom = 0;
  float force01X = 0, force01Z = 0, force01Y = 0;  ///< this gust's, -1..1
};

}  // namespace vandrel
