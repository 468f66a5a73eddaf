/*
 * Keeps the clocks of a source's own clip and its one-shots, and turns the audible ones into
 * voices. Begin makes each playback and puts the source on the AudioSystem's list, after which
 * Update moves them on once a frame and drops those that have ended. Pause keeps the clip and time
 * for the next Play, while Stop forgets them.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"

namespace vandrel {
namespace {

/// Gains below this are not worth a voice.
constexpr float kInaudible = 0.001f;

}  // namespace

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
  if (!IsRunning()) return;
  // A paused position is good only for the clip it was taken from. One set by SetPlayTime after a
  // Stop has no paused clip and is kept.
  if (paused_clip_ && paused_clip_ != Clip) start_time_ = 0;
  playing_.reset();
  if (Clip.Length() > 0) {
    playing_ = Begin(Clip, start_time_ < Clip.Length() ? start_time_ : 0);
    playing_->Wait = seconds;
  }
  paused_clip_ = {};
  start_time_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
  if (!IsRunning() || clip.Length() <= 0) return;
  one_shots_.push_back(Begin(clip, 0));
  one_shots_.back().Volume = volume;
}

void AudioSource::Pause() {
  one_shots_.clear();
  if (!playing_) return;
  start_time_ = PlayTime();
  paused_clip_ = playing_->Clip;
  playing_.reset();
}

void AudioSource::Stop() {
  one_shots_.clear();
  playing_.reset();
  paused_clip_ = {};
  start_time_ = 0;
}

float AudioSource::PlayTime() const {
  return playing_ ? static_cast<float>(playing_->Time) : start_time_;
}

void AudioSource::SetPlayTime(float seconds) {
  if (playing_) {
    // Begin gives a new voice id, which makes the device start afresh at the new time instead of
    // carrying on with the old voice.
    playing_ = Begin(playing_->Clip, Clamp(seconds, 0, playing_->Clip.Length()));
  } else {
    start_time_ = std::max(0.0f, seconds);
  }
}

void AudioSource::OnEnable() {
  if (PlayOnWake) Play();
}

AudioSource::Playback AudioSource::Begin(const AudioClip& clip, float time) {
  AudioSystem& system = Runtime::Get<AudioSystem>();
  // The flag keeps a source from being listed twice, and so updated twice in a frame.
  if (!std::exchange(listed_, true)) system.sounding_.emplace_back(this);
  return {.Clip = clip,
          .Time = time,
          .BegunInPause = system.paused_,
          .VoiceId = ++system.last_voice_id_};
}

// The lower bound keeps time moving forwards, so that a sound that does not loop comes to its end.
float AudioSource::Speed() const { return std::isnan(Pitch) ? 1 : Clamp(Pitch, 0.01f, 8); }

bool AudioSource::Advance(Playback& playback, bool loop, bool held) const {
  if (!held) playback.BegunInPause = false;
  const bool runs_out_unheard = playback.BegunInPause && !loop;
  // A new playback skips its first frame, so it is heard from its beginning. A wait of 0.05 then
  // takes three frames of 0.02, and the sound is offered at the end of the third with its time
  // still unmoved.
  if (!std::exchange(playback.IsNew, false) && (!held || runs_out_unheard)) {
    if (playback.Wait > 0) {
      playback.Wait -= Time::RealDelta();
    } else {
      playback.Time += Time::RealDelta() * Speed();
    }
  }
  if (loop) playback.Time = std::fmod(playback.Time, playback.Clip.Length());
  return playback.Time < playback.Clip.Length();
}

void AudioSource::Update(const Pose& ears, bool listener_paused, std::vector<Voice>& voices) {
  const bool held = listener_paused && !IgnoreListenerPause;
  if (playing_ && !Advance(*playing_, Loop, held)) playing_.reset();
  std::erase_if(one_shots_, [&](Playback& shot) { return !Advance(shot, false, held); });
  // Comes after the clocks have moved, so that one-shots begun in the pause can run out unheard.
  if (held) return;

  float gain = Clamp01(Volume);
  Vec3 direction = kZero;
  if (SpatialBlend > 0) {
    const Vec3 offset = Inverse(ears.Rotation) * (Owner().Position() - ears.Position);
    // With the default distances, a sound 20 metres away has a reach of 20 and carries 10 / 20, or
    // half; the smooth step adds a fade over the outer half of MaxDistance. The 0.01 prevents
    // division by zero. Within MinDistance the direction shrinks below length 1: at 5 metres it is
    // 0.5.
    const float distance = Length(offset), reach = std::max({distance, MinDistance, 0.01f});
    const float carry =
        MinDistance / reach * (1 - SmoothStep(MaxDistance / 2, MaxDistance, distance));
    gain *= Lerp(1, carry, SpatialBlend);
    direction = offset * (Clamp01(SpatialBlend) / reach);
  }

  const auto offer = [&](const Playback& playback, bool loop) {
    if (playback.Wait <= 0 && gain * playback.Volume > kInaudible) {
      voices.push_back({playback.VoiceId, playback.Clip, static_cast<float>(playback.Time),
                        gain * playback.Volume, Speed(), loop, direction});
    }
  };
  if (playing_) offer(*playing_, Loop);
  for (const Playback& shot : one_shots_) offer(shot, false);
}

}  // namespace vandrel
