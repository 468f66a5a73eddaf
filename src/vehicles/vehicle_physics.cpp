/*
 * Keeps what vehicles share around boarding: the link to a spawn and mission, the boarding
 * colliders, the get-out prompt, the water opened by sinking, and the death of an occupant.
 * Boarding detaches the vehicle once per spawn, and only a detached one reports being left.
 */
#include "vehicles/vehicle_physics.h"

#include "missions/manage_mission.h"
#include "missions/mission_one.h"
#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "player/boarding/interactive_object.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "ui/manage_dialog.h"

namespace vandrel {

void VehiclePhysics::SetSpawn(SpawnOne* spawn) {
  CurrentSpawn = spawn;
  // Lets the next boarding detach it again.
  isDetached = false;
}

void VehiclePhysics::SetMission(MissionOne* mission) { CurrentMission = mission; }

void VehiclePhysics::ActiveGetInCarCollider(bool yes) {
  // Taken once, as the vehicle wakes: a car's driver later hangs below them, with limbs that
  // must stay out of the physics.
  if (colCharacterInterractiveCar.empty()) {
    for (Collider* collider : goCharacterInterractiveCar->GetAllBelow<Collider>()) {
      colCharacterInterractiveCar.emplace_back(collider);
    }
  }
  for (const Ref<Collider>& collider : colCharacterInterractiveCar) collider->SetEnabled(yes);
}

bool VehiclePhysics::IsDriven() const {
  return Config::MyControl && Config::MyControl->MyVehicle == this;
}

float VehiclePhysics::HeightAboveGround() const {
  // Without ground below, the stored hit is only a default, and its distance means nothing.
  return GroundType == Config::GroundEnum::None ? kInfinity : GroundHit.Distance;
}

InteractiveObject& VehiclePhysics::BoardingPoint() const {
  return goCharacterInterractiveCar->NeedBelow<InteractiveObject>();
}

void VehiclePhysics::DetachFromSpawn() {
  if (isDetached) return;
  if (CurrentSpawn) CurrentSpawn->DetachVehicle();
  if (CurrentMission) Config::MyVandrel->GetInVehicle(*CurrentMission);
  isDetached = true;
}

void VehiclePhysics::TellSpawnItWasLeft() {
  // A vehicle that wakes unboarded runs the leaving code too, and must not report it.
  if (isDetached && CurrentSpawn) CurrentSpawn->GetOutVehicle();
}

void VehiclePhysics::OfferGetOutBySpeed() const {
  // The gap between the limits stops the prompt from flickering: at 8 m/s, or 28.8 km/h, it stays
  // as it was.
  const float km_per_hour = std::abs(Speed) * 3.6f;
  if (km_per_hour < 27) Config::MyManageDialog->GetInOutCarUI(InteractCarStatus::GetOut);
  if (km_per_hour > 33) Config::MyManageDialog->GetInOutCarUI(InteractCarStatus::None);
}

void VehiclePhysics::SinkThrough(Collider& water) {
  if (water.IsTrigger()) return;  // a boat or a mission opened it, and will close it
  water.SetTrigger(true);
  opened_water_ = water;
}

void VehiclePhysics::RestoreWater() {
  // Forgetting the collider first makes a second call harmless.
  const Ref<Collider> water = std::exchange(opened_water_, nullptr);
  // While the player steers a boat the water stays open, and this vehicle no longer closes it.
  if (water && Config::PlayerControl != Config::PlayerControlEnum::Boat) water->SetTrigger(false);
}

void VehiclePhysics::KillOccupant(float force, std::string explanation) const {
  // An empty vehicle, or one the player is not driving, can be wrecked without losing the mission.
  if (!IsDriven()) return;
  Character::Kill(force, std::move(explanation));
  Config::myMissionManager->LostMission();
}

}  // namespace vandrel
