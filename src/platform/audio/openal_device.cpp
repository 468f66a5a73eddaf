/*
 * Plays each frame's voices through OpenAL, to the system's output or into a vector of samples.
 * Play matches the voices by id against the sources in playing_: known ones are adjusted, new ones
 * started, and missing ones silenced and moved to fading_ until they can be deleted. Rendered
 * clips are cached as buffers that sources share. Without a usable device, OpenSpeakers falls back
 * to silence and OpenLoopback throws.
 */
#include <algorithm>
#include <map>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/audio_device.h"
#include "platform/log.h"

namespace vandrel {
namespace {

/// OpenAL ramps a change of gain over one block but cuts a stopped source dead, so a voice is
/// silenced first and stopped this many seconds later.
constexpr float kReleaseSeconds = 0.15f;

/// Playing voices, and room for those that are fading out.
constexpr ALCint kSources = 4 * AudioDevice::kMaxVoices;

// Owns the device, the context and all sources and buffers, but not the recording, which must
// outlive it. OpenAL calls go to the process's current context, so only one of these should be in
// use at a time.
class OpenAlDevice : public AudioDevice {
 public:
  /// Takes over `device`. Null when it cannot mix.
  static std::unique_ptr<AudioDevice> Open(ALCdevice* device, std::vector<ALCint> attributes,
                                           std::vector<float>* recording) {
    if (!device) return nullptr;
    // The closing 0 ends the attribute list, so callers pass theirs without one.
    attributes.insert(attributes.end(),
                      {ALC_MONO_SOURCES, kSources, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
      return std::make_unique<OpenAlDevice>(device, context, recording);
    }
    alcCloseDevice(device);
    return nullptr;
  }

  OpenAlDevice(ALCdevice* device, ALCcontext* context, std::vector<float>* recording)
      : device_(device), context_(context), recording_(recording) {
    alcMakeContextCurrent(context_);
    // AudioSource has already worked distance into the gain, and OpenAL must not weaken it again.
    alDistanceModel(AL_NONE);
  }

  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;

  ~OpenAlDevice() override {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The context is then released before it is destroyed, and the device closes last.
    for (const Channel& channel : playing_) alDeleteSources(1, &channel.Source);
    for (const Channel& channel : fading_) alDeleteSources(1, &channel.Source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void Play(std::span<const Voice> voices, float real_seconds_passed) override {
    // Records the time that has just passed with the sources as the last call left them; this
    // frame's changes are heard in the next stretch.
    if (recording_) Record(real_seconds_passed);
    // Runs before any voice starts, so that sources whose fade is over are free for the new ones.
    ReleaseAllBut(voices, real_seconds_passed);
    for (const Voice& voice : voices) {
      const auto playing = std::ranges::find(playing_, voice.Id, &Channel::VoiceId);
      if (playing != playing_.end()) {
        Adjust(playing->Source, voice);
      } else {
        Start(voice);
      }
    }
  }

 private:
  struct Channel {
    std::uint64_t VoiceId;
    ALuint Source;
    AudioClip Clip;  ///< keeps its buffer in the cache
    float SilentFor = 0;
  };

  // OpenAL's default listener faces along negative z, hence the flipped sign. The listener itself
  // is never moved, since directions are already in its space.
  static void Adjust(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.Gain);
    alSourcef(source, AL_PITCH, voice.Pitch);
    alSourcei(source, AL_LOOPING, voice.Loop);
    // A source inside its own radius surrounds the listener, the more so the nearer it is.
    alSource3f(source, AL_POSITION, voice.Direction.x, voice.Direction.y, -voice.Direction.z);
  }

  void Start(const Voice& voice) {
    ALuint source = 0;
    alGenSources(1, &source);
    // When no source is to be had, the voice stays out of playing_, and Play tries again next
    // frame at the time the voice has reached by then.
    if (source == 0) return;
    playing_.push_back({voice.Id, source, voice.Clip});
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.Clip)));
    alSourcef(source, AL_SOURCE_RADIUS, 1);
    // A voice may reach the device well into its clip, for instance after a pause or after louder
    // voices had crowded it out.
    alSourcef(source, AL_SEC_OFFSET, voice.Time);
    Adjust(source, voice);
    alSourcePlay(source);
  }

  void ReleaseAllBut(std::span<const Voice> voices, float seconds) {
    // Older fades are counted before new ones join, so a voice silenced in this call is not
    // charged with time already past. With frames of 0.04 seconds it is deleted in the fourth call
    // after this one.
    std::erase_if(fading_, [&](Channel& channel) {
      channel.SilentFor += seconds;
      if (channel.SilentFor < kReleaseSeconds) return false;
      alDeleteSources(1, &channel.Source);
      return true;
    });
    std::erase_if(playing_, [&](const Channel& channel) {
      if (std::ranges::find(voices, channel.VoiceId, &Voice::Id) != voices.end()) return false;
      alSourcef(channel.Source, AL_GAIN, 0);
      fading_.push_back(channel);
      return true;
    });
  }

  ALuint BufferOf(const AudioClip& clip) {
    if (const auto cached = buffers_.find(clip.Identity()); cached != buffers_.end()) {
      return cached->second;
    }
    // Buffers of vanished clips are cleared out only when a new clip needs one. A clip held by a
    // playing or fading channel has not expired, so its buffer stays.
    std::erase_if(buffers_, [](const auto& entry) {
      if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
      return entry.first.expired();
    });

    const std::vector<float> samples = clip.Render();
    ALuint& buffer = buffers_[clip.Identity()];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::kSampleRate);
    return buffer;
  }

  void Record(float seconds) {
    const std::size_t start = recording_->size(), count = AudioClip::SamplesIn(seconds);
    // Makes room for a left and a right value per sample: half a second is 22050 samples and 44100
    // floats.
    recording_->resize(start + 2 * count);
    alcRenderSamplesSOFT(device_, recording_->data() + start, static_cast<ALCsizei>(count));
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<float>* recording_;
  std::vector<Channel> playing_;
  std::vector<Channel> fading_;
  // Ordering by owner keeps a key in its place after its clip has expired, which the map needs in
  // order to stay sorted.
  std::map<std::weak_ptr<const void>, ALuint, std::owner_less<>> buffers_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
  if (auto speakers = OpenAlDevice::Open(alcOpenDevice(nullptr), {}, nullptr)) return speakers;
  Log::Warning("No sound device: playing without sound");
  return std::make_unique<AudioDevice>();
}

std::unique_ptr<AudioDevice> OpenLoopback(std::vector<float>& recording) {
  // The format has to match Record, which makes room for two floats per sample at the clips' own
  // rate.
  auto loopback =
      OpenAlDevice::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                         {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioClip::kSampleRate},
                         &recording);
  if (!loopback) throw std::runtime_error("OpenAL has no loopback device");
  return loopback;
}

}  // namespace vandrel
