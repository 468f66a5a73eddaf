/*
 * Holds a sound as a length and a recipe that all copies share.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

std::size_t AudioClip::SamplesIn(float seconds) {
  // Negative lengths give no samples; half a second gives 22050.
  return std::lround(std::max(0.0, static_cast<double>(seconds) * kSampleRate));
}

AudioClip::AudioClip(float seconds, std::function<std::vector<float>()> recipe)
    : data_(std::make_shared<Data>(Data{seconds, std::move(recipe)})) {}

float AudioClip::Length() const { return data_ ? data_->Seconds : 0; }

std::vector<float> AudioClip::Render() const {
  if (!data_) return {};
  std::vector<float> samples = data_->Recipe();
  // Makes the samples agree with Length, whatever number the recipe returned.
  samples.resize(SamplesIn(data_->Seconds));
  return samples;
}

}  // namespace vandrel
