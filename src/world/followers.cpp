/*
 * Places objects by the terrain or the driven vehicle each frame, and shows a body's forward
 * speed.
 */
#include "world/followers.h"

#include <fmt/format.h>

#include "core/config.h"
#include "player/control_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

void StayOnGround::OnStart() {
  const std::vector<Terrain*> terrains = Object::FindAll<Terrain>();
  // Looked up once; with no terrain, the object stays where it is.
  if (!terrains.empty()) terrain_ = terrains.front();
}

void StayOnGround::OnFrame() {
  const Vec3 position = Owner().Position();
  if (terrain_) Owner().SetPosition({position.x, terrain_->HeightAt(position), position.z});
}

void JointFollow::OnFrame() {
  if (const auto& vehicle = Config::MyControl->MyVehicle)
    Owner().SetPosition(vehicle->Owner().Position());
}

void Speed::OnFrame() {
  // Only the part along the nose counts: 30 m/s at 60 degrees to it reads 15, and moving backwards
  // reads negative.
  speed = Dot(thisRigidbody->Velocity(), thisTransform->Forward());
  Readout->Text = fmt::format("Speed : {:g}", speed);
}

}  // namespace vandrel
