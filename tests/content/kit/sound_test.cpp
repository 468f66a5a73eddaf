/*
 * Judges sounds by their samples. Level measures the strength of one frequency in a stretch of
 * time, and SharpestBend finds the most abrupt change; the tests use them on loops, filters, a
 * high saw and a melody. Loop and the filters alter the sound they are called on, so a test that
 * needs the original measures or copies it first.
 */
#include "content/kit/sound.h"

#include <complex>
#include <numbers>

#include <gtest/gtest.h>

namespace vandrel {
namespace {

/// The amplitude of one frequency between two times.
double Level(const Sound& sound, double hertz, float from = 0.25f, float to = 0.75f) {
  // Correlates the samples with a turning unit vector. The magnitude ignores phase, and the factor
  // 2 makes a full-scale sine read 1. Other tones cancel best when the window holds whole cycles
  // of them.
  const std::size_t first = AudioClip::SamplesIn(from), last = AudioClip::SamplesIn(to);
  const double step = 2 * std::numbers::pi * hertz / AudioClip::kSampleRate;
  std::complex<double> sum;
  for (std::size_t i = first; i < last; ++i) {
    sum += std::polar(1.0, step * static_cast<double>(i)) * static_cast<double>(sound.Samples()[i]);
  }
  return 2 * std::abs(sum) / static_cast<double>(last - first);
}

float SharpestBend(const std::vector<float>& samples) {
  float sharpest = 0;
  for (std::size_t i = 2; i < samples.size(); ++i) {
    // The second difference is 0 on a straight line and small on a smooth wave, but jumps at a
    // step or a kink.
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
  }
  return sharpest;
}

TEST(SoundTest, LoopsHaveNoClick) {
  for (Sound sound :
       {Sound::Tone(Wave::Sine, 110.3f, 1.2f), Sound::Tone(Wave::Saw, 55.7f, 1.2f).LowPass(300),
        Sound::Noise(NoiseColor::Pink, 1.2f).LowPass(400).LowPass(400)}) {
    const float natural = SharpestBend(sound.Samples());
    sound.Loop(1);
    EXPECT_EQ(sound.Seconds(), 1);
    // The second copy starts where the first ends, which brings the seam inside the samples being
    // examined.
    EXPECT_LT(SharpestBend(sound.Mix(sound, 1, 1).Samples()), 1.5f * natural);
  }
}

TEST(SoundTest, ATunedLoopKeepsItsLevelThroughTheSeam) {
  const float hertz = LoopHertz(200.4f, 1);
  // The window lies close after the seam, where overlapping parts out of phase would partly cancel
  // and read below 1.
  EXPECT_NEAR(Level(Sound::Tone(Wave::Sine, hertz, 1.2f).Loop(1), hertz, 0.05f, 0.15f), 1, 0.01);
}

TEST(SoundTest, FiltersKeepTheirBandAndDropTheRest) {
  const Sound chord = Sound::Tone(Wave::Sine, 100, 1).Mix(Sound::Tone(Wave::Sine, 8000, 1));
  const auto expect = [](const Sound& sound, double kept, double dropped) {
    EXPECT_NEAR(Level(sound, kept), 1, 0.02);
    EXPECT_LT(Level(sound, dropped), 0.02);
  };
  expect(Sound(chord).LowPass(900), 100, 8000);
  expect(Sound(chord).HighPass(900), 8000, 100);
  expect(Sound(chord).BandPass(100), 100, 8000);
}

TEST(SoundTest, AHighSawDoesNotAlias) {
  const Sound saw = Sound::Tone(Wave::Saw, 3000, 1);
  EXPECT_GT(Level(saw, 3000), 0.6);
  // The 14th harmonic, 42000 Hz, would fold back to this frequency. In a plain saw its strength is
  // 2 / (14π), about 0.045.
  EXPECT_LT(Level(saw, AudioClip::kSampleRate - 14 * 3000), 0.002);
}

TEST(SoundTest, AMelodyPlaysHoldsAndRests) {
  const auto flute = [](float hertz, float seconds) {
    return Sound::Tone(Wave::Sine, hertz, seconds).Fade(0.005f, 0.005f);
  };
  const Sound tune = Sound::Melody("A4 - . C5+Bb3", 0.5f, flute);
  EXPECT_EQ(tune.Seconds(), 2);
  EXPECT_NEAR(Level(tune, 440, 0.5f, 1), 1, 0.02);
  // Exactly 0, so no tail of the held note may run into the rest.
  EXPECT_EQ(Level(tune, 440, 1, 1.5f), 0);
  EXPECT_NEAR(Level(tune, 523.25, 1.5f, 2), 1, 0.02);
  EXPECT_NEAR(Level(tune, 233.08, 1.5f, 2), 1, 0.02);
  EXPECT_THROW(Sound::Melody("A4 H4", 0.5f, flute), std::invalid_argument);
}

}  // namespace
}  // namespace vandrel
