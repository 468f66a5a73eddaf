/*
 * Runs the clock and the weather, and shows both after each frame. Wanted reads the conditions
 * asked for, OnAfterFrame moves present_ from from_ to to_, and Show hands the result to the sky
 * and the precipitation. InstantWeather sets all three at once, so waking starts no transition.
 */
#include "platform/sky/weather_system.h"

#include "platform/render/graphics.h"
#include "platform/sky/precipitation.h"
#include "platform/sky/sky_look.h"

namespace vandrel {
namespace {

constexpr float kMiddayElevation = 60;

}  // namespace

WeatherSystem::WeatherSystem(Climate climate) : climate_(std::move(climate)) {
  if (climate_.Palette.empty()) throw std::invalid_argument("a climate needs a palette");
}

void WeatherSystem::OnWake() {
  precipitation_ = Owner().Add<Precipitation>();
  InstantWeather();
}

Vec3 WeatherSystem::SunDirection() const {
  const float daylight = climate_.Sunset - climate_.Sunrise;
  const float since_sunrise = Repeat(Hour() - climate_.Sunrise, 24);
  // Day and night take half a turn each, whatever their lengths. With sunrise at 6 and sunset at
  // 20, hour 13 gives 0.5, midday, and hour 1 gives 1.5, its opposite.
  const float half_turns = since_sunrise < daylight
                               ? since_sunrise / daylight
                               : 1 + (since_sunrise - daylight) / (24 - daylight);
  const Vec3 midday = FromEuler({kMiddayElevation, 0, 0}) * -kForward;
  return kRight * std::cos(half_turns * kPi) + midday * std::sin(half_turns * kPi);
}

WeatherSystem::Conditions WeatherSystem::Wanted() const {
  const auto forecast = climate_.Forecasts.find(Forecast);
  const Fog& fog = Graphics::Get().Haze;
  return {forecast == climate_.Forecasts.end() ? Weather{} : forecast->second,
          Temperature <= climate_.FreezingPoint ? 1.0f : 0.0f, fog.Enabled ? fog.Density : 0};
}

void WeatherSystem::InstantWeather() {
  present_ = from_ = to_ = Wanted();
  progress_ = 1;
  Show();
}

void WeatherSystem::OnAfterFrame() {
  if (!TimeStopped) {
    // Night is what the last Show left. With NightPace 3 and Night 0.5, the pace is 1.5.
    const float pace = Lerp(1, climate_.NightPace, Settings.Night * Settings.Night);
    TimeOfDay = Repeat(TimeOfDay + Time::Delta() * pace / (24 * climate_.SecondsPerHour), 1);
  }

  if (const Conditions wanted = Wanted(); wanted != to_) {
    // Starts from what is shown now, so a change in the middle of another makes no jump.
    from_ = present_;
    to_ = wanted;
    progress_ = 0;
  }
  progress_ = MoveTowards(progress_, 1, Time::Delta() / climate_.ChangeSeconds);
  const float t = SmoothStep(0, 1, progress_);
  const Weather &from = from_.Look, &to = to_.Look;
  // Nothing falls from a sky that is still half clear.
  const float falling = to.Precipitation > from.Precipitation ? t * t * t : std::sqrt(t);
  // At t = 0.5, rain that sets in has come an eighth of its way, and rain that ends 71 percent.
  present_ = {{Lerp(from.CloudCover, to.CloudCover, t), Lerp(from.Gloom, to.Gloom, t),
               Lerp(from.Mist, to.Mist, t), Lerp(from.Precipitation, to.Precipitation, falling)},
              Lerp(from_.Snowiness, to_.Snowiness, t),
              Lerp(from_.FogDensity, to_.FogDensity, t)};
  Show();
}

void WeatherSystem::Show() {
  const Weather& weather = present_.Look;
  const float snow = weather.Precipitation * present_.Snowiness;
  DressEnvironment(Settings, climate_, {SunDirection(), weather, snow, Time::Now()});
  // The fog's own density changes at once, and this offset evens it out: a change from 0.01 to
  // 0.03 starts at -0.02 and ends at 0.
  Settings.Mist = weather.Mist + present_.FogDensity - to_.FogDensity;
  if (!precipitation_) return;
  precipitation_->Rain = weather.Precipitation - snow;
  precipitation_->Snow = snow;
}

}  // namespace vandrel
