/*
 * Makes the game's sounds by synthesis instead of loading them. Bell, Horn, Bass and Pad each turn
 * a pitch and a length into one note, Phrase and MenuTune play written scores on them, and Blip,
 * Thud and Sea shape tones and noise directly. Cues builds the whole set on its first call and
 * returns that same set from then on.
 */
#include "content/screens/cues.h"

#include "content/kit/sound.h"

namespace vandrel {
namespace {

// The note's length is ignored: a bell rings for 0.7 s and overlaps the notes after it.
Sound Bell(float hertz, float) {
  return Sound::Harmonics({1, 0.3f, 0.1f, 0.12f}, hertz, 0.7f).Decay(0.1f).Fade(0.003f, 0.1f);
}

Sound Horn(float hertz, float seconds) {
  // The tone outlasts its note by 0.1 s and fades over 0.12 s, so the note holds almost to its end
  // and runs into the next.
  return Sound::Harmonics({1, 0.6f, 0.4f, 0.22f, 0.1f}, hertz, seconds + 0.1f)
      .Decay(0.7f)
      .Fade(0.02f, 0.12f);
}

Sound Bass(float hertz, float seconds) {
  return Sound::Harmonics({1, 0.4f, 0.1f}, hertz, seconds).Decay(0.3f).Fade(0.008f, 0.05f);
}

Sound Pad(float hertz, float seconds) {
  // A chord of 2 s sounds for 2.3 s and starts to fade at 1.7 s, so it dies away while the next
  // one swells.
  return Sound::Tone(Wave::Triangle, hertz, seconds + 0.3f).Fade(0.35f, 0.6f);
}

AudioClip Phrase(const char* score, float beat, float seconds, Sound (*instrument)(float, float)) {
  // The capture copies the pointer, not the text, so a score must be a literal or live as long.
  // `seconds` has to cover the last note's ring too: four bells at 0.09 s start the last at 0.27
  // s, which ends at 0.97 s of a 1 s clip.
  return Synthesise(seconds,
                    [=] { return Sound::Melody(score, beat, instrument).Normalise(0.7f); });
}

AudioClip Blip(float from_hertz, float to_hertz, float seconds) {
  return Synthesise(seconds, [=] {
    return Sound::Tone(Wave::Sine, {{0, from_hertz}, {seconds, to_hertz}}, seconds)
        .Fade(0.004f, seconds * 0.7f)
        .Normalise(0.55f);
  });
}

AudioClip Thud(float hertz, float rattle_hertz) {
  return Synthesise(0.35f, [=] {
    // The pitch falls by an octave while a short burst of filtered noise adds the rattle.
    return Sound::Tone(Wave::Sine, {{0, hertz}, {0.35f, hertz / 2}}, 0.35f)
        .Mix(Sound::Noise(NoiseColor::White, 0.35f).BandPass(rattle_hertz, 3).Decay(0.03f), 2)
        .Decay(0.06f)
        .Fade(0.002f, 0.05f)
        .Normalise(0.8f);
  });
}

AudioClip Sea() {
  // The swell takes 3 s, so the 6 s loop holds exactly two and the gain matches where the ends
  // meet. It moves between 0.3 and 1.
  return Synthesise(6, [] {
    return Sound::Noise(NoiseColor::Pink, 6.5f)
        .LowPass(900)
        .Gain([](float t) { return 0.65f + 0.35f * std::sin(t * 2 * kPi / 3); })
        .Loop(6)
        .Normalise(0.3f);
  });
}

AudioClip MenuTune() {
  // All three parts last 16 s: 64 steps of 0.25 s, 32 of 0.5 s and 8 of 2 s. A change to one score
  // must keep its total.
  constexpr float kBeat = 0.25f, kLength = 64 * kBeat;
  return Synthesise(kLength, [] {
    const Sound tune = Sound::Melody(
        "E5 . G5 . C6 . B5 G5  D5 . G5 . B5 . A5 G5  C5 . E5 . A5 . G5 E5  F5 . A5 . G5 . . . "
        "E5 . G5 . C6 . D6 E6  D6 . B5 . G5 . A5 B5  C6 . A5 . F5 . G5 A5  G5 . D5 . G5 . . .",
        kBeat, Bell);
    const Sound bass = Sound::Melody(
        "C3 - G2 C3  G2 - D3 G2  A2 - E3 A2  F2 - C3 F2  C3 - G2 C3  G2 - D3 G2  F2 - C3 F2  "
        "G2 - D3 B2",
        2 * kBeat, Bass);
    const Sound chords = Sound::Melody(
        "C4+E4+G4 B3+D4+G4 A3+C4+E4 A3+C4+F4 C4+E4+G4 B3+D4+G4 A3+C4+F4 B3+D4+G4", 8 * kBeat, Pad);
    // The echo and the last chord ring on past 16 s; wrapping lays that tail over the start, so
    // the loop has no gap. Normalising comes last because the mix and the wrap change the peak.
    return Sound(tune)
        .Echo(3 * kBeat, 0.25f)
        .Mix(bass, 0.7f)
        .Mix(chords, 0.16f)
        .WrapAround(kLength)
        .Normalise(0.6f);
  });
}

}  // namespace

const CueSet& Cues() {
  static const CueSet cues{
      .Click = Blip(900, 600, 0.06f),
      .Typing = Blip(1500, 1400, 0.035f),
      .Popup = Blip(350, 900, 0.14f),
      .Briefing = Phrase("G4 C5 D5 G5", 0.09f, 1, Bell),
      .Good = Phrase("E5 B5", 0.09f, 0.8f, Bell),
      .Bad = Phrase("E3 C3 -", 0.13f, 0.5f, Horn),
      .PickUp = Phrase("C6 E6 G6 C7", 0.05f, 0.9f, Bell),
      .On = Blip(400, 800, 0.16f),
      .Off = Blip(700, 320, 0.16f),
      .Win = Phrase("G4 C5 E5 C5+G5 - E5 C5+E5+G5+C6 - - - -", 0.12f, 1.5f, Horn),
      .Lost = Phrase("E4 - D4 - C4 - A3+E3 - - -", 0.14f, 1.6f, Horn),
      .Star = Phrase("G5+D6+G6", 0.1f, 0.7f, Bell),
      .Coins = Phrase("B6 E7 G6 D7 A6 E7 B6 F#7 G6 D7 B6 E7 A6 D7 B6 E7", 0.07f, 1.8f, Bell),
      .Fanfare =
          Phrase("C5 . C5 C5 G4+E5 - - C5 E5 - C5+G5 - - - A4+F5 - B4+G5 - C5+E5+C6 - - - - -",
                 0.14f, 3.5f, Horn),
      .Hit = Thud(140, 1800),
      .Knock = Thud(220, 600),
      .Sea = Sea(),
      .MenuTune = MenuTune(),
  };
  return cues;
}

AudioSource& AddCue(Object& parent, const AudioClip& clip, float volume) {
  // With a child and a source for each cue, starting or stopping one does not disturb another.
  auto& source = parent.AddChild("Cue").Add<AudioSource>();
  source.Clip = clip;
  source.Volume = volume;
  return source;
}

}  // namespace vandrel
