/*
 * Holds an obstacle's pieces kinematic until a rocket enters its trigger, then releases them all
 * with random throws. OnWake gathers the pieces that OnStart freezes and BlowApart frees.
 */
#include "missions/actors/demolition_heli_object_one.h"

#include "core/utils.h"
#include "vehicles/weapons/rocket.h"

namespace vandrel {

void DemolitionHeliObjectOne::OnWake() {
  AllChildren.clear();
  for (RigidBody* piece : Owner().GetAllBelow<RigidBody>()) AllChildren.emplace_back(*piece);
}

void DemolitionHeliObjectOne::OnStart() {
  isDead = false;
  for (const Ref<RigidBody>& piece : AllChildren) piece->SetKinematic(true);
}

void DemolitionHeliObjectOne::OnTriggerEnter(Collider& other) {
  if (isDead || other.Tag() != kRocketTag) return;
  isDead = true;
  if (TipsFleche) TipsFleche->SetActive(false);
  Owner().Need<BoxCollider>().SetEnabled(false);
  SetEventDestroy.Raise();
  BlowApart();
}

void DemolitionHeliObjectOne::BlowApart() {
  for (const Ref<RigidBody>& piece : AllChildren) {
    // A kinematic body does not respond to forces, so the release has to come before the throw.
    piece->SetKinematic(false);
    const auto s = static_cast<float>(Utils::nbRandomSens());
    const auto t = static_cast<float>(Utils::nbRandomSens3());
    const Object& own = piece->Owner();
    // The throw is in the piece's own axes, and as a velocity change it ignores mass, so heavy and
    // light pieces leave alike.
    piece->AddForce(own.Rotation() * Vec3(10 * t, 30, 35 * s), ForceMode::VelocityChange);
    const auto s2 = static_cast<float>(Utils::nbRandomSens());
    piece->AddTorque(own.Rotation() * Vec3(10 * s, 10 * s2, 0), ForceMode::VelocityChange);
  }
}

}  // namespace vandrel
