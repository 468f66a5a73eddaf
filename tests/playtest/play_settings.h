#pragma once

#include <cstdint>

namespace vandrel {

/// What every case is played with.
struct PlaySettings {
  uint64_t Seed = 1;
  int Fps = 50;       ///< the simulated frame rate
  bool Keys = false;  ///< the pilots play at the keyboard, as a person does
};

}  // namespace vandrel
