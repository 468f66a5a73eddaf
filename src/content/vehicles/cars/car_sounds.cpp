#include "content/vehicles/cars/car_sounds.h"

#include "content/vehicles/sound_recipes.h"

namespace vandrel {
namespace {

using enum NoiseColor;

/// The firing pulses of a piston engine: a buzz of harmonics with a beat, and a rumble under it.
Sound Engine(float hertz, float growl, float seconds) {
  return Sound::Harmonics({1, 0.7f, 0.45f, 0.3f, 0.18f}, hertz, seconds)
      .Mix(Sound::Tone(Wave::Saw, hertz / 2, seconds).LowPass(400), 0.3f + 0.5f * growl)
      .Mix(Rumble(180 + 120 * growl, seconds), 0.25f + 0.4f * growl)
      .Gain(Throb(hertz / 4, 0.15f + 0.25f * growl))
      .Normalise()
      .Overdrive(1 + 2 * growl)
      .LowPass(2400);
}

Sound Cranking(float hertz, float growl, float seconds) {
  const Contour clicks = [](float t) { return 0.5f + 0.5f * std::sin(2 * kPi * 11 * t); };
  return Sound::Tone(Wave::Saw, 95, seconds)
      .LowPass(600)
      .Gain(clicks)
      .Gain({{0, 0.8f}, {0.55f, 0.8f}, {0.7f, 0}})
      .Mix(Engine(hertz, growl, seconds).Gain({{0, 0}, {0.5f, 0}, {0.65f, 1}}), 1.2f);
}

Sound Thunk(float hertz, float seconds) {
  return Sound::Noise(Brown, seconds).LowPass(hertz).Decay(0.04f).Normalise();
}

}  // namespace

CarSounds MakeCarSounds(float hertz, float growl) {
  // Every part of the note repeats within the loop, so that its seam does not click.
  const float beat = 4 * LoopHertz(hertz / 4, kLoop);
  return {LoopOf(0.5f, [=] { return Engine(beat, growl, kUncut); }),
          OneShot(1.2f, 0.5f, [=](float seconds) { return Cranking(beat, growl, seconds); })};
}

const CarSharedSounds& SharedCarSounds() {
  static const CarSharedSounds sounds{
      LoopOf(0.3f,
             [] { return Hiss(White, 1900, 6, kUncut).Mix(Hiss(Pink, 950, 4, kUncut), 0.5f); }),
      OneShot(0.25f, 0.5f,
              [](float seconds) {
                return Thunk(900, seconds).Mix(Hiss(White, 3000, 3, seconds).Decay(0.02f), 0.3f);
              }),
      OneShot(0.35f, 0.7f, [](float seconds) { return Thunk(500, seconds); })};
  return sounds;
}

}  // namespace vandrel
