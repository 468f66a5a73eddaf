/*
 * Tabulates one turn of sine and cosine in 1024 steps, and maps any angle to the entry at or below
 * it.
 */
#include "core/cos_sin_fast.h"

#include "core/config.h"

namespace vandrel {

void CosSinFast::InitTab() {
  float angle = 0;
  for (int i = 0; i < lookupTableSize; ++i) {
    mSin[i] = std::sin(angle);
    mCos[i] = std::cos(angle);
    angle += Config::TwoPi / lookupTableSize;
  }
}

float CosSinFast::Advance(float& phase, float radians) {
  phase = Repeat(phase + radians, Config::TwoPi);
  return Sine(phase);
}

int CosSinFast::Index(float radians) {
  constexpr float kEntriesPerRadian = lookupTableSize / Config::TwoPi;
  const float entry = Repeat(radians, Config::TwoPi) * kEntriesPerRadian;
  // Rounding in the product can give 1024, one past the last entry.
  return entry < lookupTableSize ? static_cast<int>(entry) : lookupTableSize - 1;
}

}  // namespace vandrel
