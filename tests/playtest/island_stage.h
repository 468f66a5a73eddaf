#pragma once

#include "platform/picture.h"
#include "platform/scene.h"
#include "platform/storage.h"
#include "playtest/play_settings.h"

namespace vandrel {

class WeatherChange;

/// The island under its sky, with the game's own quality rules, its road traffic round the camera,
/// and a camera that is moved by hand.
class IslandStage {
 public:
  /// It draws at 1280 by 720 and needs no display.
  explicit IslandStage(const PlaySettings& settings);

  /// Builds the island, and runs its first frame.
  void Load();

  void SetQuality(int quality);
  void Look(Vec3 from, Vec3 at);
  WeatherChange& Weather() const { return *weather_; }

  void Frame() { runtime_.Frame(frame_seconds_); }
  int FramesIn(float seconds) const {
    return static_cast<int>(std::lround(seconds / frame_seconds_));
  }
  void RunFor(float seconds);

  Picture Shoot();

 private:
  void Build(Object& scene);

  Storage storage_;
  Runtime runtime_;
  float frame_seconds_;
  Ref<Object> camera_;
  Ref<WeatherChange> weather_;
};

}  // namespace vandrel
