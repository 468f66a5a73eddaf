#pragma once

#include "core/config.h"

namespace vandrel {

class Label;
class WeatherSystem;

/// Chooses the weather, at random or as a mission asks, and shows the time on the display's clock.
class WeatherChange : public Component {
 public:
  Config::WeatherEnum currentWeather = Config::WeatherEnum::Foggy;
  Config::WeatherEnum initWeather = Config::WeatherEnum::Foggy;  ///< the first automatic one
  float WeatherDuration = 60;   ///< seconds between automatic changes
  Ref<Label> ClockTime;         ///< optional
  Ref<Object> CloudsContainer;  ///< for the map and the missions to switch
  Ref<WeatherSystem> myWeatherSystem;

  /// Changes the weather now and every WeatherDuration from then on, or stops doing so.
  void StartStopWeatherAuto(bool start);
  /// At once, and until told otherwise.
  void SetSpecificWeather(Config::WeatherEnum type);
  void ChangeWeather(Config::WeatherEnum type, bool instantChange);
  void ChangeWeatherAuto();

  /// `t` is a fraction of the day: 0.5 is midday.
  void SetSpecificTime(float t);
  void StartStopTimeAuto(bool start);

  void OnStart() override { bInitWeather = true; }
  void OnFrame() override;

 private:
  bool bInitWeather = true;  ///< the next automatic change is the first
};

/// Keeps its object where the chase camera looks.
class WeatherFollowCamera : public Component {
 public:
  void OnFrame() override;
};

/// Sizes a sky dome to fit inside a camera's far plane.
class SphereSkySize : public Component {
 public:
  float CameraFar = 800;

  void OnStart() override;
};

}  // namespace vandrel
