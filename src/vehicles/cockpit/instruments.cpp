#include "vehicles/cockpit/instruments.h"

#include "core/utils.h"
#include "player/control_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

/// Three places, the first of them a minus sign when there is one.
std::string Counter(float value) {
  return fmt::format("{:03}", static_cast<int>(std::nearbyint(value)));
}

}  // namespace

void ToolSpeed::OnFrame() {
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  if (!vehicle) return;
  avgSpeed = Lerp(avgSpeed, vehicle->Speed * vehicle->coefRealVitesse, 2 * Time::Delta());
  avgSpeed01 = Lerp(avgSpeed01, vehicle->Speed01, Time::Delta());
  textSpeed->Text = Counter(avgSpeed);
  rectAiguille->SetLocalEuler({0, 0, -Clamp(280 * avgSpeed01, 0, 300)});
}

void ToolAltitude::OnFrame() {
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  if (!vehicle) return;
  const float height =
      isSeaLevel ? vehicle->Owner().Position().y - seaLevel : vehicle->HeightAboveGround() - 1;
  textAltitude->Text = Counter(Clamp(height, 0, 999));
  currentAngle = Lerp(currentAngle, 3.6f * Clamp(height, 0, 9999), Time::Delta());
  rectAiguille->SetLocalEuler({0, 0, -currentAngle});
}

void ToolHorizontal::OnFrame() {
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  if (!vehicle) return;
  const Vec3 attitude = vehicle->Owner().Euler();
  const Quat tilt = FromEuler({0, 0, attitude.z});
  rectCompass->SetLocalPose({tilt * kUp * (Utils::Angle180(attitude.x) * pitchToYRatio), tilt});
}

}  // namespace vandrel
