#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace vandrel {

/// A value over the seconds of a sound: a constant, a function, or straight lines through
/// `{{seconds, value}, ...}` that hold their ends.
class Contour {
 public:
  Contour(float constant);
  Contour(std::initializer_list<std::pair<float, float>> points);
  template <std::invocable<float> Function>
  Contour(Function function) : value_at_(std::move(function)) {}

  float operator()(float seconds) const { return value_at_(seconds); }

 private:
  std::function<float(float)> value_at_;
};

enum class Wave { Sine, Triangle, Saw, Square };

/// A hiss, a rush and a rumble.
enum class NoiseColor { White, Pink, Brown };

/// A mono sound in the making. The shaping calls change it in place and chain:
///
///     Sound::Noise(NoiseColor::Brown, 2).LowPass({{0, 3000}, {2, 80}}).Decay(0.3f).Normalise()
class Sound {
 public:
  static Sound Silence(float seconds);
  /// Takes each sample from `wave`.
  static Sound Trace(float seconds, const Contour& wave);
  static Sound Tone(Wave wave, const Contour& hertz, float seconds);
  /// Sines at 1, 2, 3... times `hertz`, with the given strengths.
  static Sound Harmonics(const std::vector<float>& strengths, const Contour& hertz, float seconds);
  static Sound Noise(NoiseColor color, float seconds, std::uint32_t seed = 1);
  /// Plays `score` on `instrument`. Each word is one beat: a note such as "C4", "F#3" or "Bb5",
  /// a chord such as "C4+E4+G4", "-" to hold the word before, or "." to rest. Notes may ring on.
  static Sound Melody(std::string_view score, float beat_seconds,
                      const std::function<Sound(float hertz, float seconds)>& instrument);

  /// A `resonance` above 0.707 rings at the cut-off.
  Sound& LowPass(const Contour& hertz, float resonance = 0.707f);
  Sound& HighPass(const Contour& hertz, float resonance = 0.707f);
  /// The band is `hertz / resonance` wide, and its centre keeps its level.
  Sound& BandPass(const Contour& hertz, float resonance = 2);

  /// An envelope, a tremolo or a plain change of level.
  Sound& Gain(const Contour& gain);
  /// Dies away like something struck.
  Sound& Decay(float half_life_seconds);
  /// Eases both ends from and to silence, so that a sound played once makes no click.
  Sound& Fade(float in_seconds, float out_seconds);
  /// Soft saturation: 1 is warm, 10 is harsh.
  Sound& Overdrive(float amount);
  /// Repeats within the sound's present length.
  Sound& Echo(float delay_seconds, float feedback);
  /// Adds `other`, growing to hold it.
  Sound& Mix(const Sound& other, float gain = 1, float at_seconds = 0);
  Sound& Normalise(float peak = 0.9f);

  /// Cuts a steady sound to a seamless loop by fading what lies beyond `seconds` into the start:
  /// make it a tenth of a second or so too long. Tones should come from `LoopHertz`.
  Sound& Loop(float seconds);
  /// Cuts music to a loop in which the last notes ring on over the first.
  Sound& WrapAround(float seconds);

  float Seconds() const;
  float Peak() const;
  const std::vector<float>& Samples() const { return samples_; }

 private:
  enum class Band { Low, Middle, High };
  Sound& Filter(Band band, const Contour& hertz, float resonance);

  std::vector<float> samples_;
};

/// "A4" is 440. Throws std::invalid_argument for what is not a note.
float NoteHertz(std::string_view note);

/// The nearest pitch that fits a whole number of cycles into a loop.
float LoopHertz(float hertz, float loop_seconds);

/// A clip whose `recipe` runs only if it is ever heard.
AudioClip Synthesise(float seconds, std::function<Sound()> recipe);

}  // namespace vandrel
