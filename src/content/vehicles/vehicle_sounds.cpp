/*
 * Synthesises the vehicles' sounds from noise, harmonics and tones. Continuous sounds go through
 * LoopOf, and the tones of a running engine take their pitch from LoopHertz to suit the loop's
 * length; starts and effects go through OneShot with a length in seconds. MakeEngineSounds pairs a
 * start with a running loop for one kind and hertz, while the engine-independent set is built once
 * and shared.
 */
#include "content/vehicles/vehicle_sounds.h"

#include "content/vehicles/sound_recipes.h"

namespace vandrel {
namespace {

using enum NoiseColor;

// In seconds. The steady last 40% begins at 1.8 s, and the contours in Cranking and Spooling reach
// their last points by 1.7 s; a later point would still be sweeping while the sound is held.
constexpr float kStart = 3;

Sound PistonEngine(float hertz) {
  // The pitch fitted to the loop is the quarter order, and beat is four times it. The harmonics on
  // beat / 2 and both throbs are then whole multiples of one fitted value.
  const float beat = 4 * LoopHertz(hertz / 4, kLoop);
  // The half and quarter orders are the cylinders not firing quite alike.
  return Sound::Harmonics({0.35f, 1, 0.3f, 0.7f, 0.2f, 0.45f, 0.1f, 0.3f, 0.08f, 0.2f}, beat / 2,
                          kUncut)
      .Normalise()
      .Gain(Throb(beat / 4, 0.3f))
      .Overdrive(2.5f)
      .Mix(Hiss(Pink, 700, 0.8f, kUncut).Gain(Throb(beat, 0.9f)), 0.55f)
      .LowPass(2400);
}

Sound TurbopropEngine(float hertz) {
  const float beat = LoopHertz(hertz, kLoop);
  const std::vector<float> blades{1, 0.7f, 0.45f, 0.3f, 0.2f, 0.12f, 0.08f};
  // The second set of blades runs 1 / kLoop hertz faster, one cycle more in kLoop seconds, so the
  // two drift apart and come back into step once in that time.
  return Sound::Harmonics(blades, beat, kUncut)
      .Normalise()
      .Mix(Sound::Harmonics(blades, beat + 1 / kLoop, kUncut).Normalise(), 0.3f)
      .Mix(Hiss(Pink, 1100, 0.6f, kUncut), 0.55f)
      .Mix(Sound::Tone(Wave::Sine, beat * 19, kUncut), 0.035f);
}

Sound JetEngine(float hertz) {
  return Rumble(260, kUncut)
      .Mix(Hiss(Pink, 850, 0.5f, kUncut), 0.7f)
      .Mix(Hiss(White, hertz, 14, kUncut), 0.16f)
      .Mix(Sound::Harmonics({1, 0.3f}, LoopHertz(hertz, kLoop), kUncut), 0.035f);
}

Sound Cranking(float hertz, float seconds) {
  const Contour catching{{0.5f, 0}, {1.5f, 0.8f}};
  return Sound::Tone(Wave::Saw, {{0, 60}, {0.3f, 170}, {1.6f, 210}}, seconds)
      .LowPass(900)
      .Gain(Throb(6.67f, 0.8f))
      .Mix(Sound::Tone(Wave::Saw, {{0, 5}, {1.7f, hertz / 3}}, seconds)
               .LowPass(380, 2)
               .Overdrive(3)
               .Gain(catching));
}

Sound Spooling(float whine, float seconds) {
  // A whine of 2400 climbs from 200 to 1680 Hz. The noise band and the tone share the contour so
  // that they rise together.
  const Contour rising{{0, whine / 12}, {1.7f, whine * 0.7f}};
  return Sound::Noise(Pink, seconds)
      .BandPass(rising, 1.2f)
      .Normalise()
      .Mix(Sound::Harmonics({1, 0.4f}, rising, seconds), 0.12f)
      .Mix(Rumble(220, seconds).Gain({{0.9f, 0}, {1.4f, 1}}))
      .Gain({{0, 0.15f}, {1.5f, 1}});
}

Sound Blast(float seconds) {
  return Rumble({{0, 2500}, {0.5f, 400}, {seconds, 70}}, seconds)
      .Decay(seconds / 6)
      .Mix(Sound::Noise(White, 0.4f).LowPass(4000).Decay(0.05f), 0.5f)
      .Mix(Sound::Tone(Wave::Sine, {{0, 80}, {0.6f, 28}}, 1.2f).Decay(0.18f), 0.8f)
      .Overdrive(2.5f);
}

Sound TearingMetal(float seconds) {
  Sound sound = Blast(seconds);
  float at = 0;
  // The bursts start 0.09 s apart, from 0 to 0.36 s, and last 0.6 s, so the last ends at 0.96 s,
  // well within the 1.6 s of Crunch.
  for (const float hertz : {620.0f, 1450.0f, 940.0f, 2100.0f, 480.0f}) {
    sound.Mix(Hiss(White, hertz, 18, 0.6f).Decay(0.08f), 0.6f, at);
    at += 0.09f;
  }
  return sound;
}

VehicleSoundSet MakeVehicleSounds() {
  return {
      .Wind = LoopOf(0.16f, [] { return Hiss(Pink, 520, 0.7f, kUncut).Gain(Throb(0.5f, 0.2f)); }),
      .WaterRush = LoopOf(0.35f,
                          [] {
                            return Hiss(Pink, 1500, 0.4f, kUncut)
                                .Gain(Throb(3.5f, 0.3f))
                                .Mix(Rumble(300, kUncut), 0.6f);
                          }),
      .TyreRumble = LoopOf(0.3f, [] { return Rumble(190, kUncut).Gain(Throb(9, 0.35f)); }),
      .BrakeSqueal = OneShot(1.2f, 0.2f,
                             [](float seconds) {
                               return Sound::Noise(White, seconds)
                                   .BandPass({{0, 1900}, {seconds, 1350}}, 30)
                                   .Gain({{0, 0}, {0.1f, 1}, {seconds, 0}});
                             }),
      .Touchdown = OneShot(0.7f, 0.4f,
                           [](float seconds) {
                             return Rumble(140, seconds)
                                 .Decay(0.09f)
                                 .Mix(Hiss(White, 1500, 16, 0.4f).Decay(0.07f), 0.5f);
                           }),
      .GearMotor = OneShot(2.4f, 0.22f,
                           [](float) {
                             // The lengths are fixed, so the argument goes unused: the motor runs
                             // for 2 s, and the thump at 1.95 s lasts 0.45 s, which ends it
                             // exactly at the clip's 2.4 s.
                             return Sound::Tone(Wave::Saw, {{0, 120}, {0.3f, 240}, {2, 215}}, 2)
                                 .BandPass(800, 1.2f)
                                 .Fade(0.15f, 0.1f)
                                 .Mix(Rumble(240, 0.45f).Decay(0.05f), 1.3f, 1.95f);
                           }),
      .Explosion = OneShot(3.5f, 0.75f, Blast),
      .Crunch = OneShot(1.6f, 0.6f, TearingMetal),
      .Splash = OneShot(2.2f, 0.55f, [](float seconds) {
        return Sound::Noise(Pink, seconds)
            .BandPass({{0, 500}, {0.25f, 2200}, {seconds, 900}}, 0.6f)
            .Normalise()
            .Decay(0.35f)
            .Mix(Rumble(160, 0.8f).Decay(0.12f));
      })};
}

}  // namespace

const VehicleSoundSet& VehicleSounds() {
  // Built on the first call, which bears the cost of the synthesis; later calls return the same
  // set.
  static const VehicleSoundSet sounds = MakeVehicleSounds();
  return sounds;
}

EngineSounds MakeEngineSounds(EngineKind kind, float hertz) {
  // Indexed by the number of the EngineKind, so the order must follow the enum's.
  constexpr std::array kRunning{PistonEngine, TurbopropEngine, JetEngine};
  const auto start = [=](float seconds) {
    if (kind == EngineKind::Piston) return Cranking(hertz, seconds);
    // TurbopropEngine whines at 19 times its beat, so a beat of 100 spools up towards 1900.
    return Spooling(kind == EngineKind::Jet ? hertz : hertz * 19, seconds);
  };
  return {OneShot(kStart, 0.3f, start),
          LoopOf(0.33f, [=] { return kRunning.at(static_cast<size_t>(kind))(hertz); })};
}

EngineSounds ReadEngineSounds(const Table& entry) {
  return MakeEngineSounds(entry["kind"].Choice<EngineKind>({"piston", "turboprop", "jet"}),
                          entry["hertz"].Float(10, 6000));
}

// Each call adds a child, so two sounds on one body keep separate settings.
AudioSource& AddSound(Object& body, AudioClip clip) {
  auto& source = body.AddChild("Sound").Add<AudioSource>();
  source.Clip = std::move(clip);
  source.SpatialBlend = 0.9f;
  source.MinDistance = 60;  // beyond the furthest chase camera
  source.MaxDistance = 1500;
  return source;
}

AudioSource& AddLoop(Object& body, AudioClip clip) {
  AudioSource& source = AddSound(body, std::move(clip));
  source.Loop = true;
  return source;
}

}  // namespace vandrel
