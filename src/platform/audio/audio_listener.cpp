/*
 * Passes the static settings on to the shared AudioSystem and keeps its listeners in the order of
 * enabling.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace vandrel {

void AudioListener::SetPaused(bool paused) { Runtime::Get<AudioSystem>().paused_ = paused; }
bool AudioListener::IsPaused() { return Runtime::Get<AudioSystem>().paused_; }

void AudioListener::SetVolume(float volume) {
  Runtime::Get<AudioSystem>().volume_ = Clamp01(volume);
}
float AudioListener::Volume() { return Runtime::Get<AudioSystem>().volume_; }

void AudioListener::OnEnable() {
  auto& listeners = Runtime::Get<AudioSystem>().listeners_;
  // Removing this listener before appending it avoids a duplicate and moves it to the back, where
  // EndFrame looks for the ears.
  std::erase_if(listeners, [this](const auto& each) { return !each || each == this; });
  listeners.emplace_back(this);
}

}  // namespace vandrel
