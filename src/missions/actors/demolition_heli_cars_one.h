#pragma once

#include "platform/physics.h"
#include "vehicles/weapons/weapon_system.h"

namespace vandrel {

class CarController;

/// A gangster's car, on its body. One rocket stops it: it leaps, spins and plunges, and blows up
/// at the next thing that it touches.
class DemolitionHeliCarsOne : public RocketTarget {
 public:
  Event<> SetEventDestroy;
  Template BigExplosion;   ///< made beside the car, which then goes
  Ref<Object> Carcass;     ///< the car's root: what goes
  Ref<CarController> Car;  ///< held still from the hit on

  void OnWake() override;
  void OnStart() override { isDead = false; }
  void OnStep() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Ref<RigidBody> myRigid;
  Ref<Object> hitBy;  ///< the rocket, which may touch more than one of its colliders
};

}  // namespace vandrel
