#pragma once

#include <array>

namespace vandrel {

/// Sine and cosine from tables, for oscillators that run every frame. Both read 0 until InitTab.
class CosSinFast {
 public:
  static void InitTab();
  static float Sine(float radians) { return mSin[Index(radians)]; }
  static float Cose(float radians) { return mCos[Index(radians)]; }

  /// Moves an oscillator's phase on, keeping it within one turn, and gives its sine there.
  static float Advance(float& phase, float radians);

 private:
  static constexpr int lookupTableSize = 1024;

  static int Index(float radians);

  static inline std::array<float, lookupTableSize> mSin{};
  static inline std::array<float, lookupTableSize> mCos{};
};

}  // namespace vandrel
