/*
 * Picks a kind of weather, looks up its settings and hands them to the weather system and the
 * global haze. Automatic changes come from a repeating invocation that draws a kind and ends in
 * ChangeWeather, as does a direct request, which first cancels the repetition. Two small
 * components at the end place and size things around the camera.
 */
#include "world/weather_change.h"

#include "core/utils.h"
#include "platform/canvas.h"
#include "platform/render.h"
#include "platform/sky.h"
#include "player/camera/camera_move.h"

namespace vandrel {
namespace {

using enum Config::WeatherEnum;

// Holds as long as PartlyCloudy2 is the last enumerator; a kind added after it would not be
// counted.
constexpr int kWeatherCount = static_cast<int>(PartlyCloudy2) + 1;

struct WeatherRow {
  int Forecast;
  float FogDensity = 0.0003f;
  int Temperature = 35;
};

// A row that leaves out a value takes the default, so Foggy has a density of 0.0004 and 35
// degrees. Both partly cloudy kinds share a row.
WeatherRow RowOf(Config::WeatherEnum type) {
  switch (type) {
    case Foggy:
      return {1, 0.0004f};
    case LightRain:
      return {2, 0.0005f};
    case LightSnow:
      return {2, 0.0006f, 10};
    case PartlyCloudy:
    case PartlyCloudy2:
      return {4};
    case MostlyCloudy:
      return {11};
    case MostlyClear:
      return {7};
    default:
      return {8};
  }
}

Config::WeatherEnum DrawWeather() {
  return static_cast<Config::WeatherEnum>(Utils::nbRandom(kWeatherCount));
}

}  // namespace

void WeatherChange::StartStopWeatherAuto(bool start) {
  // Cancelling first keeps a repeated start from running two timers side by side.
  CancelInvokes();
  if (start) InvokeRepeating(&WeatherChange::ChangeWeatherAuto, 0, WeatherDuration);
}

void WeatherChange::SetSpecificWeather(Config::WeatherEnum type) {
  // Without this the next automatic change would replace the weather asked for.
  CancelInvokes();
  ChangeWeather(type, true);
}

void WeatherChange::ChangeWeather(Config::WeatherEnum type, bool instantChange) {
  currentWeather = type;
  const WeatherRow row = RowOf(type);
  Graphics::Get().Haze = {.Enabled = true, .Density = row.FogDensity};
  myWeatherSystem->Temperature = row.Temperature;
  myWeatherSystem->Forecast = row.Forecast;
  if (instantChange) myWeatherSystem->InstantWeather();
}

void WeatherChange::ChangeWeatherAuto() {
  // The exchange clears the flag as it reads it, so initWeather is used once and applied
  // instantly; later changes are drawn and blend in.
  if (std::exchange(bInitWeather, false)) return ChangeWeather(initWeather, true);

  // Dull weather has to come up twice, which makes each kind a third as likely as a fine one.
  const Config::WeatherEnum drawn = DrawWeather();
  const bool dull =
      drawn == Foggy || drawn == LightRain || drawn == LightSnow || drawn == MostlyCloudy;
  ChangeWeather(dull ? DrawWeather() : drawn, false);
}

void WeatherChange::SetSpecificTime(float t) { myWeatherSystem->TimeOfDay = t; }
void WeatherChange::StartStopTimeAuto(bool start) { myWeatherSystem->TimeStopped = !start; }

void WeatherChange::OnFrame() {
  if (!ClockTime) return;
  // The clock runs an hour ahead of the counter, and the remainder turns 23 into 00.
  ClockTime->Text = fmt::format("{:02}:{:02}", (myWeatherSystem->HourCounter() + 1) % 24,
                                myWeatherSystem->MinuteCounter());
}

void WeatherFollowCamera::OnFrame() {
  if (Config::MyCamera) Owner().SetPosition(Config::MyCamera->targetPosition);
}

void SphereSkySize::OnStart() {
  // For a CameraFar of 800 the scale is about 566 across and 481 in height.
  Owner().SetLocalScale(Vec3(1, 0.85f, 1) * (CameraFar / std::numbers::sqrt2_v<float>));
}

}  // namespace vandrel
