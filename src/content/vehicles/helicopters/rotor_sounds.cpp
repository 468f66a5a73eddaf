/*
 * Synthesises a helicopter's start, running and stop sounds from a beat and a pitch in a table
 * entry, and the noise of a blade strike. A contour that counts the blades passed shapes filtered
 * noise into slaps, and an engine's sound is mixed in for the first three. The start's count
 * gathers speed up to 0.7 of the running beat, and the stop's begins there and slows to rest.
 */
#include "content/vehicles/helicopters/rotor_sounds.h"

#include "content/vehicles/sound_recipes.h"

namespace vandrel {
namespace {

using enum NoiseColor;

constexpr float kStartSeconds = 2.2f, kStopSeconds = 3;

/// A sharp pulse that dies away, once for each whole number that `blades_passed` reaches.
Contour Slaps(const Contour& blades_passed) {
  return [=](float t) {
    // Time is counted in blades, not seconds, so a pulse stretches as the rotor slows. It peaks
    // near 0.82 at 0.06 of the way to the next blade and has sunk to about 0.16 halfway.
    const float since = Repeat(blades_passed(t), 1);
    return 0.1f + std::min(since / 0.06f, 1.0f) * std::exp(-5.5f * since);
  };
}

Sound Chop(const Contour& blades_passed, float seconds) {
  return Rumble(240, seconds)
      .Mix(Sound::Tone(Wave::Sine, 62, seconds), 0.45f)
      .Mix(Hiss(Pink, 620, 0.7f, seconds), 0.7f)
      .Gain(Slaps(blades_passed))
      .Normalise()
      .Overdrive(2);
}

/// `speed` is its share of the full pitch.
Sound Motor(float hertz, const Contour& speed, float seconds) {
  const Contour pitch = [=](float t) { return hertz * speed(t); };
  if (hertz < 200) return Sound::Tone(Wave::Saw, pitch, seconds).LowPass(700).Gain(0.3f);
  return Sound::Noise(Pink, seconds)
      .BandPass(pitch, 1.5f)
      .Normalise(0.22f)
      .Mix(Sound::Harmonics({1, 0.3f}, pitch, seconds), 0.025f);
}

Sound SpoolUp(float beat, float hertz, float seconds) {
  // The slope of this count is 0.7 * beat * t / seconds: with a beat of 20 the rate climbs
  // steadily from 0 to 14 blades a second.
  return Chop([=](float t) { return 0.35f * beat * t * t / seconds; }, seconds)
      .Gain({{0, 0}, {1, 0.7f}})
      .Mix(Motor(hertz, {{0, 0.12f}, {1.2f, 0.7f}}, seconds), 2.5f)
      .Gain({{0, 0.3f}, {1, 1}, {seconds, 0}});
}

Sound WindDown(float beat, float hertz, float seconds) {
  return Chop([=](float t) { return 0.7f * beat * t * (1 - t / (2 * seconds)); }, seconds)
      .Mix(Motor(hertz, {{0, 0.7f}, {seconds, 0.1f}}, seconds), 1.5f)
      .Gain({{0, 1}, {seconds / 2, 0.35f}, {seconds, 0}});
}

}  // namespace

RotorSounds ReadRotorSounds(const Table& entry) {
  const float beat = LoopHertz(entry["beat"].Float(5, 40), kLoop);
  const float hertz = LoopHertz(entry["hertz"].Float(30, 6000), kLoop);
  const auto running = [=] {
    return Chop([=](float t) { return beat * t; }, kUncut).Mix(Motor(hertz, 1, kUncut));
  };
  return {OneShot(kStartSeconds, 0.3f, std::bind_front(SpoolUp, beat, hertz)),
          LoopOf(0.42f, running),
          OneShot(kStopSeconds, 0.38f, std::bind_front(WindDown, beat, hertz))};
}

const AudioClip& RotorStrikeSound() {
  static const AudioClip clip = LoopOf(0.3f, [] {
    return Hiss(White, 3100, 9, kUncut).Mix(Hiss(White, 1300, 14, kUncut)).Gain(Slaps([](float t) {
      // This gives 28 slaps in the two-second loop, a whole number, so that the pulses stay in
      // step across the seam.
      return 14 * t;
    }));
  });
  return clip;
}

}  // namespace vandrel
