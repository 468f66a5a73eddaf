#include "player/input/input_gyro.h"

#include "core/utils.h"
#include "platform/input.h"

namespace vandrel {

void InputGyro::UpdateMe() {
  const Vec3 gravity = Input::Acceleration();
  // Face down, the angle carries on past the vertical.
  const bool face_down = gravity.z > 0 && gravity.y != 0;
  rollReal = face_down ? 90 * gravity.y - 180 * Sign(gravity.y) : -90 * gravity.y;

  pitch = Clamp(90 * gravity.x / maxPitch, -1, 1);
  roll = -Clamp(Utils::Angle180(rollReal - defaultRoll) / maxRoll, -1, 1);
}

void InputGyro::ResetRoll() {
  UpdateMe();
  defaultRoll = rollReal;
}

}  // namespace vandrel
