#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vandrel {

/// A mono sound, cheap to copy and empty by default. Its length is known from the start, but its
/// samples are made only when a device first plays it.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static std::size_t SamplesIn(float seconds);

  AudioClip() = default;
  /// `recipe` gives samples in -1..1, which are cut or padded to last `seconds`.
  AudioClip(float seconds, std::function<std::vector<float>()> recipe);

  /// Seconds; 0 for an empty clip.
  float Length() const;

  /// Runs the recipe, anew at each call.
  std::vector<float> Render() const;

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// Shared by all copies, and expired once the last is gone: a key for a device's cache.
  std::weak_ptr<const void> Identity() const { return data_; }

 private:
  struct Data {
    float Seconds;
    std::function<std::vector<float>()> Recipe;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace vandrel
