#pragma once

#include <vector>

#include "platform/physics.h"
#include "vehicles/weapons/weapon_system.h"

namespace vandrel {

/// An obstacle on the road: pieces that stand still until a rocket enters the box trigger on its
/// object, and then fly apart.
class DemolitionHeliObjectOne : public RocketTarget {
 public:
  Event<> SetEventDestroy;
  std::vector<Ref<RigidBody>> AllChildren;  ///< its pieces, found when it wakes
  Ref<Object> TipsFleche;                   ///< optional: the arrow over it

  void OnWake() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void BlowApart();
};

}  // namespace vandrel
