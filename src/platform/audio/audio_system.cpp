/*
 * Once a frame, places the ears, lets each sounding source move on and offer its voices, and
 * passes the loudest to the device.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"

namespace vandrel {

void AudioSystem::EndFrame() {
  std::erase_if(listeners_, [](const auto& each) { return !each || !each->IsRunning(); });
  if (!listeners_.empty()) ears_ = listeners_.back()->Owner().WorldPose();

  voices_.clear();
  std::erase_if(sounding_, [this](const Ref<AudioSource>& source) {
    if (!source) return true;
    source->Update(ears_, paused_, voices_);
    // Begin trusts this flag to match the list, so it is cleared exactly when the source is
    // dropped.
    source->listed_ = source->IsPlaying();
    return !source->listed_;
  });

  if (voices_.size() > AudioDevice::kMaxVoices) {
    std::ranges::stable_sort(voices_, std::greater(), &Voice::Gain);
    voices_.resize(AudioDevice::kMaxVoices);
  }
  // The overall volume scales all voices alike, so applying it after the choice does not alter
  // which are loudest.
  for (Voice& voice : voices_) voice.Gain *= volume_;
  device_->Play(voices_, Time::RealDelta());
}

}  // namespace vandrel
