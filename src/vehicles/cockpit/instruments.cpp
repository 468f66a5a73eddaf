/*
 * Drives the speed, altitude and horizon gauges from whichever vehicle the player has, and leaves
 * them as they are when there is none. Each reads the vehicle every frame. Speed and the altitude
 * needle are smoothed over time, while the altitude digits and the horizon follow directly.
 */
#include "vehicles/cockpit/instruments.h"

#include "core/utils.h"
#include "player/control_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

/// The rounded size of `value` after `prefix`, which the gauge picks by the unrounded value: so
/// 9.3 reads "09", and a number past the counter's range shows no sign.
std::string Counter(const char* prefix, float value) {
  return fmt::format("{}{}", prefix, static_cast<int>(std::nearbyint(std::abs(value))));
}

const char* SpeedPrefix(float speed) {
  // From -0.5 up, a speed rounds to zero and shows no minus: -0.3 reads "000", -5 reads "-05".
  if (speed >= -0.5f && speed < 9) return "00";
  if (speed >= 9 && speed < 99) return "0";
  if (speed > -9 && speed < -0.5f) return "-0";
  if (speed > -99 && speed <= -9) return "-";
  return "";
}

const char* AltitudePrefix(float metres) { return metres <= 9 ? "00" : metres <= 99 ? "0" : ""; }

}  // namespace

void ToolSpeed::OnFrame() {
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  if (!vehicle) return;
  avgSpeed = Lerp(avgSpeed, vehicle->Speed * vehicle->coefRealVitesse, 2 * Time::Delta());
  // Eased at half the rate of the digits, so the needle moves more calmly.
  avgSpeed01 = Lerp(avgSpeed01, vehicle->Speed01, Time::Delta());
  textSpeed->Text = Counter(SpeedPrefix(avgSpeed), avgSpeed);
  // Full scale is 280 degrees, and the needle never swings below zero.
  rectAiguille->SetLocalEuler({0, 0, -Clamp(280 * avgSpeed01, 0, 300)});
}

void ToolAltitude::OnFrame() {
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  if (!vehicle) return;
  const float height =
      isSeaLevel ? vehicle->Owner().Position().y - seaLevel : vehicle->HeightAboveGround() - 1;
  const float shown = Clamp(height, 0, 9999);
  textAltitude->Text = Counter(AltitudePrefix(shown), std::min(shown, 999.0f));
  // A turn is 100 m: 250 m is 900 degrees, two and a half turns. The angle is not wrapped, so the
  // needle winds through whole turns, and it goes on past 999 where the digits stop.
  currentAngle = Lerp(currentAngle, 3.6f * shown, Time::Delta());
  rectAiguille->SetLocalEuler({0, 0, -currentAngle});
}

void ToolHorizontal::OnFrame() {
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  if (!vehicle) return;
  const Vec3 attitude = vehicle->Owner().Euler();
  const Quat tilt = FromEuler({0, 0, attitude.z});
  // Angle180 makes a pitch of 350 degrees -10, so the horizon moves a little rather than far off.
  // The shift runs along the tilted up axis, which keeps it square to the horizon line when
  // banked.
  rectCompass->SetLocalPose({tilt * kUp * (Utils::Angle180(attitude.x) * pitchToYRatio), tilt});
}

}  // namespace vandrel
