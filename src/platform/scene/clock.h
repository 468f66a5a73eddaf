#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace vandrel {

/// The state behind Time.
struct Clock {
  /// Begins a frame that took `seconds`.
  void Advance(float seconds);

  /// Begins the next physics step of this frame, if one is due.
  bool BeginStep();

  float Scale = 1;
  float Delta = 0;
  float RealDelta = 0;
  double Now = 0;
  double RealNow = 0;
  double Stepped = 0;  ///< the game time that physics has reached
  int64_t Frames = 0;
  int64_t Steps = 0;
  bool InStep = false;
  std::optional<std::chrono::system_clock::time_point> StartDate;
};

}  // namespace vandrel
