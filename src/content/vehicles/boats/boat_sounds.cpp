#include "content/vehicles/boats/boat_sounds.h"

#include "content/vehicles/sound_recipes.h"

namespace vandrel {
namespace {

using enum NoiseColor;

/// Water churned at the stern, under every engine.
Sound Churn() { return Hiss(Pink, 420, 0.5f, kUncut).Gain(Throb(2.5f, 0.4f)); }

/// A two-stroke's buzz.
Sound Outboard(float beat) {
  return Sound::Harmonics({1, 0.85f, 0.6f, 0.5f, 0.32f, 0.22f, 0.12f}, beat, kUncut)
      .Normalise()
      .Gain(Throb(beat / 2, 0.2f))
      .Overdrive(3)
      .LowPass(2600)
      .Mix(Hiss(Pink, 1200, 0.7f, kUncut).Gain(Throb(beat, 0.8f)), 0.3f);
}

/// A big engine's burble, throbbing through the exhaust in the water.
Sound Inboard(float beat) {
  return Sound::Harmonics({0.6f, 1, 0.4f, 0.55f, 0.2f, 0.25f}, beat / 2, kUncut)
      .Normalise()
      .Gain(Throb(beat / 4, 0.45f))
      .Overdrive(2)
      .LowPass(900)
      .Mix(Rumble(140, kUncut), 0.5f);
}

/// The pump's whine over a small engine.
Sound WaterJet(float beat) {
  return Outboard(beat)
      .Gain(0.6f)
      .Mix(Hiss(White, 2600, 8, kUncut), 0.25f)
      .Mix(Sound::Harmonics({1, 0.3f}, LoopHertz(31 * beat, kLoop), kUncut), 0.05f);
}

/// An engine in the open, with its propeller chopping the air.
Sound Airboat(float beat) {
  return Inboard(beat)
      .Mix(Rumble(320, kUncut).Gain(Throb(beat / 1.5f, 0.85f)), 0.9f)
      .Mix(Outboard(beat), 0.35f);
}

}  // namespace

AudioClip BoatEngineLoop(const DriveDesign& drive) {
  const float beat = LoopHertz(drive.Hertz, kLoop);
  const auto recipe = [kind = drive.Kind, beat] {
    switch (kind) {
      case DriveKind::Outboard:
        return Outboard(beat).Mix(Churn(), 0.35f);
      case DriveKind::Inboard:
        return Inboard(beat).Mix(Churn(), 0.45f);
      case DriveKind::Jet:
        return WaterJet(beat).Mix(Churn(), 0.5f);
      case DriveKind::Fan:
        return Airboat(beat);
    }
    return Churn();
  };
  return LoopOf(0.34f, recipe);
}

}  // namespace vandrel
