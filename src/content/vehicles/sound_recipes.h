#pragma once

#include <cmath>

#include "content/kit/sound.h"
#include "platform/math.h"

// The ingredients of vehicles' sounds.

namespace vandrel {

inline constexpr float kLoop = 2;              ///< seconds
inline constexpr float kUncut = kLoop + 0.2f;  ///< with the overlap that hides the seam

/// Swings between 1 - depth and 1.
inline Contour Throb(float hertz, float depth) {
  return [=](float t) { return 1 - depth * (0.5f + 0.5f * std::sin(2 * kPi * hertz * t)); };
}

/// `steady` must be kUncut long.
inline AudioClip LoopOf(float peak, std::function<Sound()> steady) {
  return Synthesise(kLoop, [=] { return steady().Loop(kLoop).Normalise(peak); });
}

inline AudioClip OneShot(float seconds, float peak, std::function<Sound(float seconds)> recipe) {
  return Synthesise(seconds, [=] { return recipe(seconds).Fade(0.004f, 0.1f).Normalise(peak); });
}

inline Sound Hiss(NoiseColor color, float hertz, float resonance, float seconds) {
  return Sound::Noise(color, seconds).BandPass(hertz, resonance).Normalise();
}

inline Sound Rumble(const Contour& hertz, float seconds) {
  return Sound::Noise(NoiseColor::Brown, seconds, 2).LowPass(hertz).Normalise();
}

}  // namespace vandrel
