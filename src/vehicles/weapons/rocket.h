#pragma once

#include "platform/physics.h"

namespace vandrel {

class WeaponSystem;

inline constexpr const char* kRocketTag = "Rocket";
/// A rocket that hits anything without this tag has missed.
inline constexpr const char* kDemolitionTag = "Demolition";

/// A rocket in flight. "Vitesse" is speed, and "chercheuse" its seeker. It does no harm itself: its
/// targets watch for its tag.
class Rocket : public Component {
 public:
  float vitesseZ = 0;       ///< m/s
  float forceZ = 50;        ///< m/s²
  float MAX_VITESSE = 120;  ///< m/s, over the speed of what fired it
  /// Degrees that it can turn in a metre of flight, in pitch and in yaw.
  float VitesseChercheuseX = 0.07f, VitesseChercheuseY = 0.06f;
  float Life = 4;  ///< seconds
  Template rocketExplosion;
  Ref<Object> currentTarget;
  Ref<WeaponSystem> myWeaponS;

  void SetInit(float speed);

  void OnStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Seek();
  void Explode(bool missed);

  bool isDead = false;
};

}  // namespace vandrel
