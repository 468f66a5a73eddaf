#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math.h"

namespace vandrel {

/// One sound that should be heard now.
struct Voice {
  std::uint64_t Id;  ///< the same for as long as it plays on without a jump
  AudioClip Clip;
  float Time;  ///< seconds into the clip, for a device that has yet to start it
  float Gain;
  float Pitch;
  bool Loop;
  Vec3 Direction;  ///< in the listener's space; shorter than 1 towards the middle of the head
};

/// The back end of sound. It is only ever told what to play, so nothing that the game can see
/// depends on it. This base is the null device.
class AudioDevice {
 public:
  /// The most voices that a device is given at once.
  static constexpr std::size_t kMaxVoices = 48;

  virtual ~AudioDevice() = default;

  /// Called each frame with all that should sound: new voices start and missing ones fade out.
  virtual void Play(std::span<const Voice> /*voices*/, float /*real_seconds_passed*/) {}
};

/// The system's sound output, or the null device when there is none.
std::unique_ptr<AudioDevice> OpenSpeakers();

/// Mixes just as the speakers do, but appends each frame's left and right samples to `recording`.
std::unique_ptr<AudioDevice> OpenLoopback(std::vector<float>& recording);

}  // namespace vandrel
