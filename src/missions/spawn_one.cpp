/*
 * Keeps a vehicle parked at a spawn and shows it by its distance from the camera's target. Reset
 * makes the level Unknown and raises forceRefresh so that the next frame works it out afresh;
 * other frames return early unless the global refresh flag is set. An empty CurrentVehicle means a
 * free place, which GetNewVehicle may fill.
 */
#include "missions/spawn_one.h"

#include "core/utils.h"
#include "missions/vandrel.h"
#include "player/camera/camera_move.h"
#include "player/control_manager.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

constexpr float kNearMetres = 40;

}  // namespace

VehiclePhysics* SpawnOne::ParkedVehicle() const {
  // CurrentVehicle is only the root; the physics must sit on its first child.
  return CurrentVehicle ? CurrentVehicle->Child(0).Get<VehiclePhysics>() : nullptr;
}

void SpawnOne::Reset() {
  ChangeDisplay(DisplayLevel::Unknown);
  ParkIfEmpty();
  // The mission may have come on offer since its vehicle was parked.
  VehiclePhysics* parked = ParkedVehicle();
  if (parked && myMission && myMission->isAvailable) parked->SetMission(myMission.Get());
  forceRefresh = true;
}

void SpawnOne::ChangeDisplay(DisplayLevel step) {
  Step = step;
  if (myMission) myMission->ChangeDisplay(step);
}

void SpawnOne::ParkIfEmpty() {
  if (CurrentVehicle) return;
  if (const VehicleOne* entry = GetNewVehicle()) CreateNewVehicle(*entry);
}

void SpawnOne::CreateNewVehicle(const VehicleOne& vehicle) {
  CurrentVehicle = Config::MyControl->CreateNewVehicle(*this, vehicle);
}

void SpawnOne::DetachVehicle() {
  // Moving the vehicle to another parent comes first, because hiding AllGO would hide it too.
  CurrentVehicle->SetParent(Config::MyVandrel->DetachedVehicleContainer.Get());
  CurrentVehicle = nullptr;
  AllGO->SetActive(false);
  if (myMission) myMission->AllUI->SetActive(false);
}

void SpawnOne::GetOutVehicle() {
  if (myMission) Reset();
}

void SpawnOne::OnFrame() {
  if (!std::exchange(forceRefresh, false) && !Config::refreshObjectQuality) return;

  const float distance =
      Utils::DistanceFast(Owner().Position(), Config::MyCamera->target->Position());
  // Limits belong to the nearer level: 40 is still Near and 41 is Far if the object distance is
  // 500, as is 500 itself, while 501 is Hidden.
  const DisplayLevel level = distance > Config::ObjectDistance ? DisplayLevel::Hidden
                             : distance > kNearMetres          ? DisplayLevel::Far
                                                               : DisplayLevel::Near;
  if (level == Step) return;
  ChangeDisplay(level);
  AllGO->SetActive(level != DisplayLevel::Hidden);
  // A taken vehicle is replaced on a change to Far, not to Near, where the player would see it
  // appear.
  if (level == DisplayLevel::Far) ParkIfEmpty();
}

VehicleOne* VehicleSpawnOne::GetNewVehicle() {
  return &Config::MyVehicleManager->GetVehicleFromID(VehicleID);
}

VehicleOne* CarSpawnOne::GetNewVehicle() {
  // The pick is stored, so GetVehicleID matches the car that is created.
  if (RandomCar) VehicleID = Config::MyVehicleManager->AllCars.at(Utils::nbRandom(2))->GetID();
  return VehicleSpawnOne::GetNewVehicle();
}

}  // namespace vandrel
