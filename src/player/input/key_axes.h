#pragma once

#include "platform/input.h"

namespace vandrel {

// What the keyboard and the gamepad add to the on-screen controls, each axis -1..1.

/// The arrows and the left stick.
inline Vec2 StickKeyAxes() { return {Input::Axis("Horizontal"), Input::Axis("Vertical")}; }

/// WASD, or the right stick and the triggers.
inline Vec2 LeverKeyAxes() { return {Input::Axis("Strafe"), Input::Axis("Thrust")}; }

/// On foot, in a car and in a boat there is only one thing to steer, so either hand may do it.
inline Vec2 GroundKeys() { return glm::clamp(StickKeyAxes() + LeverKeyAxes(), -1.0f, 1.0f); }

}  // namespace vandrel
