#pragma once

#include "platform/render/environment.h"
#include "platform/sky/climate.h"

namespace vandrel {

class Precipitation;

/// The clock and the weather of a scene, and the sky, light, haze, rain and snow that follow from
/// them. It runs on game time. The sky is infinitely far, so its object's place does not matter.
class WeatherSystem : public Atmosphere {
 public:
  explicit WeatherSystem(Climate climate);

  /// A code of the climate's; any other is a clear sky. A change comes on by degrees.
  int Forecast = 0;
  int Temperature = 35;  ///< degrees Fahrenheit

  float TimeOfDay = 0.5f;  ///< 0 to 1 from midnight
  bool TimeStopped = false;

  /// Ends any change of weather at once.
  void InstantWeather();

  float Hour() const { return Repeat(TimeOfDay, 1) * 24; }
  int HourCounter() const { return static_cast<int>(Hour()) % 24; }
  int MinuteCounter() const { return static_cast<int>(Hour() * 60) % 60; }

  /// Of unit length, and below the horizon by night. It rises at +x and stands over -z at midday.
  Vec3 SunDirection() const;

  /// The weather as far as it has changed.
  const Weather& Present() const { return present_.Look; }

  void OnWake() override;
  void OnStart() override { InstantWeather(); }
  void OnAfterFrame() override;

 private:
  struct Conditions {
    Weather Look;
    float Snowiness = 0;   ///< 0 for rain and 1 for snow
    float FogDensity = 0;  ///< follows the scene's, so that a jump in that is not seen

    bool operator==(const Conditions&) const = default;
  };

  Conditions Wanted() const;
  void Show();

  Climate climate_;
  Conditions from_, to_, present_;
  float progress_ = 1;  ///< of the change from one to the other
  Ref<Precipitation> precipitation_;
};

}  // namespace vandrel
