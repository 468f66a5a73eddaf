/*
 * Makes a voice that babbles in the rhythm of written words. MouthFor gives each letter two
 * resonances and its shares of voice and hiss, and Follow strings one of these measures into a
 * curve over time. Speak shapes a buzzing tone and noise with those curves, and RadioCall sets the
 * result in static and narrows its range.
 */
#include "content/player/voice.h"

#include "platform/math.h"

namespace vandrel {

namespace {

constexpr float kLetterSeconds = 0.058f;
constexpr float kSquelchSeconds = 0.12f;

/// How the mouth stands for one letter.
struct Mouth {
  float LowFormant, HighFormant;  ///< hertz
  float Voiced, Hissed;
};

Mouth MouthFor(char letter) {
  struct Sounding {
    std::string_view Letters;
    Mouth Shape;
  };
  // Each lower-case letter stands in exactly one group, so the order of the groups does not
  // matter.
  static constexpr std::array<Sounding, 10> kSoundings{{
      {"a", {760, 1250, 1, 0}},
      {"e", {520, 1850, 1, 0}},
      {"iy", {320, 2250, 0.9f, 0}},
      {"o", {520, 900, 1, 0}},
      {"uw", {330, 850, 0.8f, 0}},
      {"lr", {400, 1250, 0.6f, 0}},
      {"mn", {260, 1100, 0.4f, 0}},
      {"bdgjvz", {240, 1500, 0.2f, 0.2f}},
      {"fhsx", {400, 1700, 0, 0.6f}},
      {"ckpqt", {400, 1700, 0, 0.25f}},
  }};
  for (const Sounding& sounding : kSoundings) {
    if (sounding.Letters.find(letter) != std::string_view::npos) return sounding.Shape;
  }
  // For anything but a lower-case letter. A space keeps a trace of voice so that words run
  // together, while digits, capitals and punctuation are silent but still take their time.
  return {450, 1400, letter == ' ' ? 0.1f : 0, 0};
}

/// One measure of the mouth as it glides from letter to letter.
Contour Follow(std::string_view words, float Mouth::*measure) {
  std::vector<Vec2> keys;
  for (const char letter : words) {
    // The key lies in the middle of its letter, the first at 0.029 seconds and the second at
    // 0.087, so the mouth is already moving towards the next letter as one ends. The size is read
    // before the new key is added, so it is the letter's index.
    keys.emplace_back((static_cast<float>(keys.size()) + 0.5f) * kLetterSeconds,
                      MouthFor(letter).*measure);
  }
  return [curve = Curve(std::move(keys))](float seconds) { return curve.Evaluate(seconds); };
}

}  // namespace

float SpeakingTime(std::string_view words) {
  return static_cast<float>(words.size()) * kLetterSeconds;
}

Sound Speak(std::string_view words, const Contour& hertz) {
  const float seconds = SpeakingTime(words);
  // A saw wave is rich in overtones, which gives the filters below something to pick out.
  const Sound throat = Sound::Tone(Wave::Saw, hertz, seconds).Gain(Follow(words, &Mouth::Voiced));
  const Sound breath =
      Sound::Noise(NoiseColor::White, seconds).BandPass(3200).Gain(Follow(words, &Mouth::Hissed));
  // Each band filters its own copy of the throat. The two moving bands make the vowel, and the
  // fixed one at 2600 hertz adds brightness.
  return Sound(throat)
      .BandPass(Follow(words, &Mouth::LowFormant), 6)
      .Mix(Sound(throat).BandPass(Follow(words, &Mouth::HighFormant), 9), 1.1f)
      .Mix(Sound(throat).BandPass(2600, 10), 0.5f)
      .Mix(breath, 0.25f)
      .Normalise()
      .Fade(0.02f, 0.08f);
}

AudioClip RadioCall(const std::string& words, float hertz) {
  // Leaves room for a squelch before and after the talk: five letters take 0.29 seconds and the
  // whole call 0.53.
  const float talk = SpeakingTime(words), seconds = talk + 2 * kSquelchSeconds;
  return Synthesise(seconds, [=] {
    // Time counts from the first word, not from the start of the clip. The pitch sinks from 1.1 to
    // 0.9 of hertz over the talk, with two slow waves on top so that it does not sound flat.
    const auto tune = [=](float t) {
      return hertz *
             (1.1f - 0.2f * t / talk + 0.07f * std::sin(11 * t) + 0.04f * std::sin(4.3f * t));
    };
    // The static is loud at both ends and low under the words, which are mixed in as the first
    // squelch dies down. The two filters come last, so they narrow voice and static alike.
    return Sound::Noise(NoiseColor::White, seconds)
        .Gain({{0, 0.3f},
               {kSquelchSeconds, 0.04f},
               {seconds - kSquelchSeconds, 0.04f},
               {seconds, 0.4f}})
        .Mix(Speak(words, tune).Overdrive(3), 1, kSquelchSeconds)
        .HighPass(380)
        .LowPass(2900)
        .Normalise(0.7f)
        .Fade(0.005f, 0.01f);
  });
}

}  // namespace vandrel
