/*
 * Synthesises mono sound as a list of float samples at the audio clip's rate. The generators run
 * through Trace, which asks a Contour for one value per sample in order of time, and oscillators
 * and noise carry their state from one call to the next. The shaping calls then rewrite the
 * samples in place, so their order matters: an overdrive before a filter differs from one after
 * it. Loop and WrapAround change the length and belong near the end. Synthesise wraps a whole
 * recipe so that it is run later.
 */
#include "content/kit/sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/math.h"

namespace vandrel {
namespace {

constexpr float kRate = AudioClip::kSampleRate;

float SecondsAt(std::size_t sample) { return static_cast<float>(sample) / kRate; }

/// What to take from a wave to round off its jump at phase 0, which would otherwise alias.
float JumpCorrection(float phase, float step) {
  // Within one sample of the jump on either side, a parabola bends the saw towards 0. With a step
  // of 0.1, phase 0.05 turns -0.9 into -0.65 and phase 0.95 turns 0.9 into 0.65.
  if (phase < step) return -std::pow(1 - phase / step, 2.0f);
  if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2.0f);
  return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - JumpCorrection(phase, step); }

/// `shape` takes the phase, 0..1, and its step from one sample to the next.
template <typename Shape>
Sound Oscillate(const Contour& hertz, float seconds, Shape shape) {
  double phase = 0;
  return Sound::Trace(seconds, [&](float time) {
    const double step = static_cast<double>(hertz(time)) / kRate;
    const float sample = shape(static_cast<float>(phase), static_cast<float>(step));
    // Adding up steps, instead of multiplying pitch by time, keeps the wave unbroken while the
    // pitch sweeps. The double keeps rounding from building up over a long sound.
    phase += step;
    phase -= std::floor(phase);
    return sample;
  });
}

float EaseIn(float seconds, float duration) {
  // A duration of 0 takes the first branch, so it means no fade and does not divide by zero.
  return seconds >= duration ? 1 : 0.5f - 0.5f * std::cos(kPi * seconds / duration);
}

}  // namespace

Contour::Contour(float constant) : value_at_([constant](float) { return constant; }) {}

// The list needs at least one point, in order of time. {{0, 3000}, {2, 80}} at 0.5 seconds is a
// quarter of the way, 2270. Two points at one time make a jump, and the later one holds from that
// moment.
Contour::Contour(std::initializer_list<std::pair<float, float>> points)
    : value_at_([points = std::vector(points)](float seconds) {
        const auto after = std::ranges::upper_bound(points, seconds, {},
                                                    [](const auto& point) { return point.first; });
        if (after == points.begin()) return after->second;
        const auto [from, value] = *(after - 1);
        if (after == points.end()) return value;
        return std::lerp(value, after->second, (seconds - from) / (after->first - from));
      }) {}

Sound Sound::Silence(float seconds) {
  Sound sound;
  sound.samples_.resize(AudioClip::SamplesIn(seconds));
  return sound;
}

Sound Sound::Trace(float seconds, const Contour& wave) {
  Sound sound = Silence(seconds);
  for (std::size_t i = 0; i < sound.samples_.size(); ++i) sound.samples_[i] = wave(SecondsAt(i));
  return sound;
}

Sound Sound::Tone(Wave wave, const Contour& hertz, float seconds) {
  return Oscillate(hertz, seconds, [wave](float phase, float step) {
    switch (wave) {
      case Wave::Triangle:
        // Shifted by a quarter so that it starts at 0 and rises, like the sine. It has no jump and
        // so needs no correction.
        return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f);
      case Wave::Saw:
        return Saw(phase, step);
      case Wave::Square:
        // Two saws half a cycle apart cancel their ramps: at phase 0.25 this is 0.5 + 0.5 = 1, at
        // 0.75 it is -1. Both edges come out already corrected.
        return Saw(std::fmod(phase + 0.5f, 1.0f), step) - Saw(phase, step);
      case Wave::Sine:
        break;
    }
    return std::sin(2 * kPi * phase);
  });
}

Sound Sound::Harmonics(const std::vector<float>& strengths, const Contour& hertz, float seconds) {
  return Oscillate(hertz, seconds, [&](float phase, float step) {
    float sum = 0, multiple = 1;
    for (const float strength : strengths) {
      // Partials at or above half the sample rate would fold back as false tones. At a step of
      // 0.15 the third is kept, at 0.45, and the fourth dropped, at 0.6. The test runs per sample,
      // so a rising sweep sheds partials on its way.
      if (multiple * step >= 0.5f) break;
      sum += strength * std::sin(2 * kPi * phase * multiple++);
    }
    return sum;
  });
}

Sound Sound::Noise(NoiseColor color, float seconds, std::uint32_t seed) {
  Random random(seed);
  float slow = 0, middle = 0, fast = 0;
  return Trace(seconds, [&](float) {
    const float white = random.Between(-1, 1);
    if (color == NoiseColor::White) return white;
    // A leaky sum: the slight loss at each sample keeps the noise from wandering off without
    // limit.
    slow = 0.99765f * slow + 0.099f * white;
    if (color == NoiseColor::Brown) return 0.35f * slow;
    // Three staggered one-pole filters add up to a fall of 3 dB an octave.
    middle = 0.963f * middle + 0.2965f * white;
    fast = 0.57f * fast + 1.0527f * white;
    return 0.17f * (slow + middle + fast + 0.1848f * white);
  });
}

Sound& Sound::LowPass(const Contour& hertz, float resonance) {
  return Filter(Band::Low, hertz, resonance);
}

Sound& Sound::HighPass(const Contour& hertz, float resonance) {
  return Filter(Band::High, hertz, resonance);
}

Sound& Sound::BandPass(const Contour& hertz, float resonance) {
  return Filter(Band::Middle, hertz, resonance);
}

// A trapezoidal state-variable filter, which stays stable however fast its cut-off sweeps.
Sound& Sound::Filter(Band band, const Contour& hertz, float resonance) {
  const float damping = 1 / resonance;
  float middle_state = 0, low_state = 0, tuned_to = -1, gain = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    // The tangent is costly, so it is worked out again only when the cut-off changes. The clamp
    // keeps it below half the sample rate, where the tangent would run to infinity.
    if (const float wanted = hertz(SecondsAt(i)); wanted != tuned_to) {
      tuned_to = wanted;
      gain = std::tan(kPi * std::clamp(wanted / kRate, 1e-5f, 0.49f));
    }
    // The outputs depend on one another within the same sample; this solves for the high band
    // directly, and the other two follow from it.
    const float high =
        (samples_[i] - (damping + gain) * middle_state - low_state) / (1 + gain * (damping + gain));
    const float middle = gain * high + middle_state;
    const float low = gain * middle + low_state;
    middle_state = gain * high + middle;
    low_state = gain * middle + low;
    // At its centre the middle band is amplified by the resonance, and the damping, its inverse,
    // brings that back to 1.
    samples_[i] = band == Band::Low ? low : band == Band::High ? high : damping * middle;
  }
  return *this;
}

Sound& Sound::Gain(const Contour& gain) {
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(SecondsAt(i));
  return *this;
}

Sound& Sound::Decay(float half_life_seconds) {
  return Gain([=](float time) { return std::exp2(-time / half_life_seconds); });
}

Sound& Sound::Fade(float in_seconds, float out_seconds) {
  // Measured to the last sample, not to the length, so that the last sample itself reaches 0.
  const float end = SecondsAt(samples_.size() - 1);
  return Gain(
      [=](float time) { return EaseIn(time, in_seconds) * EaseIn(end - time, out_seconds); });
}

Sound& Sound::Overdrive(float amount) {
  // Dividing by this keeps a sample of 1 at 1 while quieter ones rise: at an amount of 2, 0.5
  // becomes about 0.79. The amount must not be 0.
  const float full = std::tanh(amount);
  for (float& sample : samples_) sample = std::tanh(sample * amount) / full;
  return *this;
}

Sound& Sound::Echo(float delay_seconds, float feedback) {
  const std::size_t delay = AudioClip::SamplesIn(delay_seconds);
  // Running forwards reads samples that already hold echoes, so repeats go on: a feedback of 0.5
  // gives 0.5, 0.25, 0.125.
  for (std::size_t i = delay; i < samples_.size(); ++i)
    samples_[i] += feedback * samples_[i - delay];
  return *this;
}

Sound& Sound::Mix(const Sound& other, float gain, float at_seconds) {
  // The count is taken before the resize, which also lengthens `other` when it is this same sound.
  const std::size_t start = AudioClip::SamplesIn(at_seconds), count = other.samples_.size();
  samples_.resize(std::max(samples_.size(), start + count));
  // Backwards, so that a sound can be mixed into itself.
  for (std::size_t i = count; i-- > 0;) samples_[start + i] += gain * other.samples_[i];
  return *this;
}

Sound& Sound::Normalise(float peak) {
  const float present = Peak();
  // Silence has no peak to scale by and is left as it is.
  return present > 0 ? Gain(peak / present) : *this;
}

Sound& Sound::Loop(float seconds) {
  const std::size_t length = AudioClip::SamplesIn(seconds);
  if (samples_.size() <= length) throw std::invalid_argument("A loop needs sound beyond its end");
  const std::size_t overlap = std::min(samples_.size() - length, length);

  // Like halves add up by level and unlike ones by power; allow for which, or the seam pulses.
  double product = 0, power = 1e-12;
  for (std::size_t i = 0; i < overlap; ++i) {
    const float head = samples_[i], tail = samples_[length + i];
    product += head * tail;
    power += (head * head + tail * tail) / 2;
  }
  // 1 for identical stretches and 0 for unrelated or opposed ones. Halfway through the fade, the
  // level is then 1 or about 0.71, and dividing by it restores the loudness.
  const float likeness = std::max(0.0f, static_cast<float>(product / power));

  for (std::size_t i = 0; i < overlap; ++i) {
    const float in = EaseIn(SecondsAt(i), SecondsAt(overlap)), out = 1 - in;
    const float level = std::sqrt(in * in + out * out + 2 * in * out * likeness);
    // The first sample becomes the one just past the cut, which is what follows the loop's last
    // sample, so the wave carries on across the seam.
    samples_[i] = (in * samples_[i] + out * samples_[length + i]) / level;
  }
  samples_.resize(length);
  return *this;
}

Sound& Sound::WrapAround(float seconds) {
  // At least one sample, since the length is a divisor below.
  const std::size_t length = std::max<std::size_t>(1, AudioClip::SamplesIn(seconds));
  // A tail longer than the loop folds over more than once: with a length of 100, sample 250 is
  // added to sample 50. A sound shorter than the loop is padded with silence by the resize.
  for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
  samples_.resize(length);
  return *this;
}

float Sound::Seconds() const { return SecondsAt(samples_.size()); }

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

float LoopHertz(float hertz, float loop_seconds) {
  // 440.3 over 2 seconds is 880.6 cycles, rounded to 881, which gives 440.5. At least one cycle is
  // kept, so a very low pitch does not become 0.
  return std::max(1.0f, std::round(hertz * loop_seconds)) / loop_seconds;
}

AudioClip Synthesise(float seconds, std::function<Sound()> recipe) {
  // The inner function returns by value, so the samples are copied out before the temporary sound
  // is gone.
  return {seconds, [recipe = std::move(recipe)] { return recipe().Samples(); }};
}

}  // namespace vandrel
