/*
 * Counts rocket hits on a flying aircraft and turns the last one into a fall. Until then the
 * AircraftAI flies it; GetImpact hands the body to physics, OnStep drives it down, and the next
 * new contact blows it up.
 */
#include "missions/actors/demolition_heli_one.h"

#include "core/utils.h"
#include "missions/actors/aircraft_ai.h"
#include "vehicles/weapons/rocket.h"

namespace vandrel {

void DemolitionHeliOne::OnWake() {
  myRigid = Owner().Need<RigidBody>();
  myAI = Owner().Need<AircraftAI>();
}

void DemolitionHeliOne::OnStep() {
  if (isDead) myRigid->AddRelativeForce(-kUp * 10000.0f);
}

void DemolitionHeliOne::OnCollisionEnter(const Collision& collision) {
  Object& other = collision.Other.Owner();
  if (&other == lastRocket.Get()) return;
  // Remembered even for a rocket that strikes during the fall, and set before the hit is counted.
  if (other.Tag() == kRocketTag) lastRocket = other;
  if (isDead) {
    Instantiate(BigExplosion, Pose{Owner().Position()}, Owner().Parent());
    return Owner().Destroy();
  }
  if (other.Tag() == kRocketTag) GetImpact();
}

void DemolitionHeliOne::GetImpact() {
  AllImpact[NbImpact]->SetActive(true);
  // With three entries in AllImpact, the first two hits raise SetEventImpact and the third raises
  // SetEventDestroy instead.
  if (++NbImpact < static_cast<int>(AllImpact.size())) return SetEventImpact.Raise();

  isDead = true;
  SetEventDestroy.Raise();
  // It falls with the speed that it flew at, and the computer lets go of it.
  const Vec3 flying = Owner().Forward() * myAI->Speed();
  // Must precede the velocity and the torque, which a kinematic body would not take up.
  myRigid->SetKinematic(false);
  myRigid->SetVelocity(flying);
  const auto spin = [] { return 4000.0f * static_cast<float>(Utils::nbRandomSens()); };
  myRigid->AddRelativeTorque({spin(), spin(), spin()}, ForceMode::Impulse);
  myAI->isDead = true;
  myAI->SetStop();
}

}  // namespace vandrel
