/*
 * Synthesises the player's sounds from filtered noise, tones and the voice, without any
 * recordings. Small recipes for thumps, swooshes, latches and cries take pitches and times, and
 * Compose calls them with the numbers for each sound. PlayerSounds::Get runs Compose once and
 * keeps the result, and AddSpeaker puts a clip on an object.
 */
#include "content/player/player_sounds.h"

#include "content/kit/sound.h"
#include "content/player/voice.h"
#include "platform/scene.h"

namespace vandrel {

namespace {

/// Something soft striking the ground, with `grit` of crunch on top.
AudioClip Thump(float hertz, float half_life, float grit, std::uint32_t seed) {
  // After eight half-lives 1/256 of the loudness is left, so the end is not heard as a cut. A
  // half-life of 0.05 gives 0.4 seconds.
  const float seconds = 8 * half_life;
  return Synthesise(seconds, [=] {
    // The tone drops from 1.6 times its pitch within two half-lives, which makes the blow. The
    // noise is normalised before it is mixed, so that grit is a true ratio whatever the filter
    // lets through.
    return Sound::Tone(Wave::Sine, {{0, hertz * 1.6f}, {half_life * 2, hertz}}, seconds)
        .Mix(Sound::Noise(NoiseColor::Pink, seconds, seed).BandPass(hertz * 14, 0.8f).Normalise(),
             grit)
        .Decay(half_life)
        .Normalise()
        .Fade(0.003f, 0.02f);
  });
}

/// Air or cloth, sweeping from one pitch to another.
AudioClip Swoosh(float seconds, float from_hertz, float to_hertz, float flutter = 0) {
  return Synthesise(seconds, [=] {
    // Flutter swings the loudness about 21 times a second: 0.6 moves the gain between 0.4 and 1.6,
    // and 0 leaves it at 1. The fades take 0.3 and 0.6 of the length, so they never overlap.
    return Sound::Noise(NoiseColor::Pink, seconds)
        .BandPass({{0, from_hertz}, {seconds, to_hertz}}, 1.2f)
        .Gain([=](float t) { return 1 + flutter * std::sin(130 * t); })
        .Normalise()
        .Fade(0.3f * seconds, 0.6f * seconds);
  });
}

/// Two ticks of metal, `gap` seconds apart.
AudioClip Latch(float first_hertz, float second_hertz, float gap) {
  // The second tick starts after the gap and lasts 0.08 seconds, so the clip must be that much
  // longer than the gap.
  return Synthesise(gap + 0.08f, [=] {
    const auto tick = [](float hertz) {
      return Sound::Noise(NoiseColor::White, 0.08f)
          .BandPass(hertz, 7)
          .Decay(0.007f)
          .Fade(0.001f, 0.01f);
    };
    return tick(first_hertz).Mix(tick(second_hertz), 1, gap).Normalise();
  });
}

std::vector<AudioClip> Cries(float hertz) {
  std::vector<AudioClip> cries;
  for (const std::string_view cry : {"waaaaaaaaaah", "aaaaaoooouh", "whoooaaaaaah"}) {
    const float seconds = SpeakingTime(cry);
    // The pitch leaps to one and a half times its start and then sinks below it: 190 goes to 285
    // and ends at 152. The captured view points at a string literal, so it stays valid however
    // late the sound is made.
    cries.push_back(Synthesise(seconds, [=] {
      return Speak(cry, {{0, hertz}, {0.2f * seconds, 1.5f * hertz}, {seconds, 0.8f * hertz}});
    }));
  }
  return cries;
}

Sound WindLoop() {
  // Both waves in the filter fit the four-second loop, with one cycle and six cycles, so the pitch
  // at the end meets the pitch at the start. The noise is made 0.2 seconds longer than the loop
  // that is taken from it.
  return Sound::Noise(NoiseColor::Pink, 4.2f)
      .BandPass(
          [](float t) { return 520 + 140 * std::sin(kPi * t / 2) + 60 * std::sin(3 * kPi * t); },
          0.8f)
      .Loop(4)
      .Normalise();
}

Sound Plunge() {
  // The filter opens to 5000 hertz within 0.12 seconds and closes again, while a sinking tone adds
  // the weight of the body.
  return Sound::Noise(NoiseColor::White, 1.4f)
      .LowPass({{0, 900}, {0.12f, 5000}, {1.4f, 700}})
      .Mix(Sound::Tone(Wave::Sine, {{0, 260}, {0.2f, 70}}, 0.3f).Fade(0.005f, 0.2f), 0.7f)
      .Decay(0.22f)
      .Normalise()
      .Fade(0.01f, 0.2f);
}

PlayerSounds Compose() {
  // Designated initialisers must keep the order in which the struct declares its fields. The lists
  // left out here start empty and are filled below.
  PlayerSounds sounds{.LowCries = Cries(190),
                      .HighCries = Cries(360),
                      .Wind = Synthesise(4, WindLoop),
                      .Splash = Synthesise(1.4f, Plunge),
                      .CanopyOpens = Swoosh(0.8f, 1400, 180, 0.6f),
                      .CanopyCloses = Swoosh(0.7f, 400, 1800, 0.6f),
                      .CameraSwoosh = Swoosh(0.45f, 400, 1500),
                      .SwitchOn = Latch(1900, 2700, 0.025f),
                      .SwitchOff = Latch(2300, 1500, 0.025f),
                      .DoorShuts = Thump(70, 0.05f, 0.5f, 1),
                      .DoorOpens = Latch(700, 1100, 0.12f),
                      .BeltFastens = Latch(3200, 4300, 0.09f),
                      .BeltOpens = Latch(4000, 2400, 0.06f)};
  for (std::uint32_t take = 1; take <= 4; ++take) {
    // The four takes get 0.92, 0.99, 1.06 and 1.13 of the pitch, and the take is also the seed of
    // the thumps' noise, so repeated steps do not sound alike.
    const float pitch = 0.85f + 0.07f * static_cast<float>(take);
    sounds.Footsteps.push_back(Thump(105 * pitch, 0.018f, 1.4f, take));
    sounds.Jumps.push_back(Swoosh(0.22f, 500 * pitch, 1300 * pitch));
    sounds.Landings.push_back(Thump(80 * pitch, 0.035f, 1, take));
    sounds.Thuds.push_back(Thump(60 * pitch, 0.05f, 0.5f, take));
  }
  return sounds;
}

}  // namespace

const PlayerSounds& PlayerSounds::Get() {
  // Composed at the first call, which therefore takes longer than later ones. The language
  // guarantees that it happens once, even with several threads.
  static const PlayerSounds sounds = Compose();
  return sounds;
}

AudioSource& AddSpeaker(Object& object, float volume, AudioClip clip) {
  auto& source = object.Add<AudioSource>();
  source.Volume = volume;
  source.Clip = std::move(clip);
  return source;
}

}  // namespace vandrel
