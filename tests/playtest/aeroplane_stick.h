#pragma once

#include "platform/math.h"

// The aeroplane pilot's hands. Each call holds one control of the gamepad for the coming frame, as
// far as is needed to get what is asked of the aeroplane that the player is in.

namespace vandrel {

class AircraftPhysics;

/// Throws a CaseFailure when the player is not in one.
const AircraftPhysics& FlownAeroplane();

/// Metres, at its present speed and full stick.
float TurningRadius(const AircraftPhysics& plane);
/// Degrees that it can climb or dive at and still have some stick to spare.
float SteepestClimb(const AircraftPhysics& plane);

/// In flight: brings its track round to a heading.
void HoldTrack(float heading);
/// In flight: brings its path to that many degrees above the horizon.
void HoldClimb(float degrees);

/// On the ground or the water: steers to a heading.
void HoldNoseWheel(float heading);
/// -1 is pulled right back.
void HoldPitch(float deflection);

/// Moves the lever towards a share of its travel.
void HoldThrottle(float lever);
void HoldBrake(bool on);

void LetGoOfAeroplane();

}  // namespace vandrel
