#pragma once

#include "platform/animation.h"

namespace vandrel {

/// The m/s that the float "Vertical" stands for at 1.
constexpr float kFigureTopSpeed = 7;
/// The m/s at which the feet of the states "Walk" and "Run" keep their grip.
constexpr float kFigureWalkSpeed = 1.4f;
constexpr float kFigureRunSpeed = 4;

/// A seated figure's hips are this far straight above its origin, and its feet half a metre ahead.
constexpr float kSeatHeight = 0.45f;
/// Low in a car, so that the driver's head, hat and all, stays under the lowest roof.
constexpr float kCarSeatHeight = 0.02f;
/// "GetInCar" begins beside the left door, facing forward, and ends this far to the right.
constexpr float kCarSeatInset = 0.9f;

/// All that a figure can do. It starts in "Idle".
///
/// The player's is driven by the floats "Vertical" and "Steering" and by triggers, of which
/// boarding points name "GetInSeat" or "GetInSaddle" with "GetOutSeat", or "GetInCar" with
/// "GetOutCar". Others are told which state to play: "Idle", "Walk", "Run" or "Seated"; a bystander
/// also "waiting", "phonelong" or "death".
const AnimationGraph& FigureMotion();

}  // namespace vandrel
