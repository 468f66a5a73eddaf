#pragma once

#include "platform/math.h"

// The helicopter pilot's hands. Each call holds controls of the gamepad for the coming frame, as
// far as is needed to get what is asked of the helicopter that the player is in.

namespace vandrel {

class HelicopterPhysics;

/// Throws a CaseFailure when the player is not in one.
const HelicopterPhysics& FlownHelicopter();
/// Metres a second, as the pilot has seen it move.
Vec3 HelicopterMotion();

/// Turns its nose to a heading.
void HoldNose(float heading);
/// Brings its speed over the ground to the level part of `velocity`, whichever way it faces.
void HoldGroundSpeed(Vec3 velocity);
/// Brings its climb to that many m/s, with no more than `most` of the collective.
void HoldVerticalSpeed(float climb, float most = 1);

void LetGoOfHelicopter();

}  // namespace vandrel
