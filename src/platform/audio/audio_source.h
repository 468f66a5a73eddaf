#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/scene.h"

namespace vandrel {

/// Plays sounds from its object: its own clip, and any number of one-shots over that. It plays only
/// while it is running, and falls silent when disabled or deactivated.
class AudioSource : public Component {
 public:
  AudioClip Clip;    ///< takes effect at the next Play
  float Volume = 1;  ///< 0 to 1
  float Pitch = 1;   ///< the speed of play: 2 is an octave up
  bool Loop = false;
  bool PlayOnWake = false;  ///< and each time it is enabled again
  bool IgnoreListenerPause = false;

  float SpatialBlend = 0;   ///< 0 is heard alike everywhere; 1 comes from the object
  float MinDistance = 10;   ///< metres: full volume within this, and half at twice as far
  float MaxDistance = 500;  ///< metres: silent beyond this

  /// From the start, or from where Pause or SetPlayTime left it.
  void Play();
  /// Counts as playing while it waits, in real seconds.
  void PlayDelayed(float seconds);
  /// `volume` multiplies the source's own.
  void PlayOneShot(const AudioClip& clip, float volume = 1);
  /// Both end the one-shots too.
  void Pause();
  void Stop();

  /// Also true of a one-shot, and while the listener's pause holds a sound.
  bool IsPlaying() const { return playing_ || !one_shots_.empty(); }

  /// Seconds into the clip.
  float PlayTime() const;
  void SetPlayTime(float seconds);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class AudioSystem;

  struct Playback {
    AudioClip Clip;
    double Time = 0;
    float Volume = 1;
    float Wait = 0;
    bool BegunInPause = false;
    bool IsNew = true;  ///< the frame that began it has not ended yet
    std::uint64_t VoiceId = 0;
  };

  Playback Begin(const AudioClip& clip, float time);
  /// Moves a sound on by a frame, and tells whether it has more to play.
  bool Advance(Playback& playback, bool loop, bool held) const;
  /// Moves every sound on by a frame, and adds those that can be heard to `voices`.
  void Update(const Pose& ears, bool listener_paused, std::vector<Voice>& voices);
  float Speed() const;

  std::optional<Playback> playing_;
  std::vector<Playback> one_shots_;
  AudioClip paused_clip_;
  float start_time_ = 0;
  bool listed_ = false;  ///< among the system's sounding sources
};

}  // namespace vandrel
