#pragma once

#include <vector>

#include "platform/physics.h"
#include "vehicles/weapons/weapon_system.h"

namespace vandrel {

class AircraftAI;

/// The hijacked aircraft, beside its AircraftAI. Each rocket shows one more of its damages; the
/// last brings it down, and it blows up at the first thing that it touches.
class DemolitionHeliOne : public RocketTarget {
 public:
  Event<> SetEventImpact;              ///< a hit that it survives
  Event<> SetEventDestroy;             ///< the last
  std::vector<Ref<Object>> AllImpact;  ///< hidden, and shown one a hit: as many as it can take
  Template BigExplosion;               ///< made beside it, as it goes
  int NbImpact = 0;

  void OnWake() override;
  void OnStart() override { isDead = false; }
  void OnStep() override;
  void OnCollisionEnter(const Collision& collision) override;

  void GetImpact();

 private:
  Ref<RigidBody> myRigid;
  Ref<AircraftAI> myAI;
  Ref<Object> lastRocket;  ///< it may touch more than one collider, and counts once
};

}  // namespace vandrel
