#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/scene.h"

namespace vandrel {

class AudioListener;
class AudioSource;

/// Keeps the sounds' clocks and hands the loudest to the device. To be heard:
///
///     Runtime::Install<AudioSystem>(OpenSpeakers());
class AudioSystem : public System {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device = std::make_unique<AudioDevice>())
      : device_(std::move(device)) {}

  void EndFrame() override;

 private:
  friend class AudioListener;
  friend class AudioSource;

  std::unique_ptr<AudioDevice> device_;
  std::vector<Ref<AudioListener>> listeners_;
  std::vector<Ref<AudioSource>> sounding_;
  std::vector<Voice> voices_;
  Pose ears_;  ///< stays where the last listener was while there is none
  std::uint64_t last_voice_id_ = 0;
  float volume_ = 1;
  bool paused_ = false;
};

}  // namespace vandrel
