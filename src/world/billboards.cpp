/*
 * Turns markers by the camera each frame and scales two kinds of them by a distance, within
 * ClampSize. Three kinds copy the camera's rotation rather than aim at it, so that they lie
 * parallel to the screen; BillBoardY sets only its yaw.
 */
#include "world/billboards.h"

#include "core/config.h"
#include "core/param2_point.h"
#include "core/utils.h"
#include "missions/mission_one.h"
#include "platform/render.h"
#include "player/camera/camera_move.h"
#include "player/control_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

void BillBoard::OnFrame() {
  // The mission must sit two levels up.
  const MissionOne& mission = Owner().Parent()->Parent()->Need<MissionOne>();
  Owner().SetRotation(Config::MyCamera->Owner().Rotation());
  // With the default limits, 200 m gives 26; the scale stops shrinking below about 7.7 m and
  // growing above about 769.
  Owner().SetLocalScale(Vec3(Clamp(mission.RealtimeDistance * 0.13f, ClampSize.x, ClampSize.y)));
}

void BillBoardTarget::OnFrame() {
  Owner().SetRotation(Config::MyCamera->Owner().Rotation());
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  // Without a vehicle the marker still turns, but keeps its last scale.
  if (!vehicle) return;
  const float distance = Utils::DistanceFast(vehicle->Owner().Position(), Owner().Position());
  Owner().SetLocalScale(Vec3(Clamp(distance * DistanceRatio, ClampSize.x, ClampSize.y)));
}

void BillBoardY::OnFrame() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  Param2Point sight;
  sight.calculParam(camera->Owner().Position(), Owner().Position(), camera->Owner().Euler().y);
  const Vec3 own = Owner().Euler();
  // A bearing of 20 with an OffsetY of 5 gives a yaw of -25.
  Owner().SetEuler({own.x, -sight.angleXZ - OffsetY, own.z});
}

void BillboardLook::OnFrame() {
  if (const Camera* camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

}  // namespace vandrel
