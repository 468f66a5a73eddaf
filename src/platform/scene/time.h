#pragma once

#include <chrono>
#include <cstdint>

namespace vandrel {

/// The clocks of the running game, in seconds. They move only by what Runtime::Frame is given.
class Time {
 public:
  /// The length of a physics step.
  static constexpr float kStep = 0.02f;

  /// Game time that this frame covers; inside a physics step, the step.
  static float Delta();

  /// Game time since the start. It follows the scale, and stands still at 0.
  static double Now();

  static float Scale();
  static void SetScale(float scale);

  /// Like Delta and Now, but they ignore the scale.
  static float RealDelta();
  static double RealNow();

  static int64_t FrameCount();
  static bool InStep();

  /// The calendar date and time.
  static std::chrono::system_clock::time_point Date();
};

}  // namespace vandrel
