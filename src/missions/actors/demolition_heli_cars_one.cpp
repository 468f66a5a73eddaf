/*
 * Destroys a car in two stages that share isDead. The first rocket throws it up spinning and cuts
 * its drive, OnStep then forces it down along its own axis, and the next contact replaces it with
 * an explosion.
 */
#include "missions/actors/demolition_heli_cars_one.h"

#include "core/utils.h"
#include "platform/car_controller.h"
#include "vehicles/weapons/rocket.h"

namespace vandrel {

void DemolitionHeliCarsOne::OnWake() { myRigid = Owner().Need<RigidBody>(); }

void DemolitionHeliCarsOne::OnStep() {
  if (isDead) myRigid->AddRelativeForce(-kUp * 10000.0f);
}

void DemolitionHeliCarsOne::OnCollisionEnter(const Collision& collision) {
  Object& other = collision.Other.Owner();
  if (&other == hitBy.Get()) return;
  if (isDead) {
    // Parented to the carcass's parent, so the explosion is not destroyed along with the carcass.
    Instantiate(BigExplosion, Pose{Owner().Position()}, Carcass->Parent());
    return Carcass->Destroy();
  }
  if (other.Tag() != kRocketTag) return;

  hitBy = other;
  isDead = true;
  SetEventDestroy.Raise();
  const auto spin = [] { return 4000.0f * static_cast<float>(Utils::nbRandomSens()); };
  myRigid->AddRelativeTorque({spin(), spin(), spin()}, ForceMode::Impulse);
  myRigid->AddForce(kUp * 20000.0f, ForceMode::Impulse);
  Car->DriveEnabled = false;
}

}  // namespace vandrel
