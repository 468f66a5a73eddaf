/*
 * Photographs the island once for each row of a table of weathers, hours and places, all in one
 * test case. The rows share a single stage, so each sets the camera, weather and hour anew, runs a
 * minute of frames and then shoots; a row with lightning also waits for a flash first. The first
 * picture that cannot be written ends the case.
 */
#include "playtest/weather_shots.h"

#include "content/island/island.h"
#include "content/nature/weather_scene.h"
#include "platform/render.h"
#include "playtest/island_stage.h"

namespace vandrel {
namespace {

using enum Config::WeatherEnum;

struct Shot {
  const char* Name;
  Config::WeatherEnum Weather;
  float Hour;
  const char* Place;  ///< what the camera looks at
  float Heading;      ///< from which way
  bool Lightning = false;
};

constexpr Shot kShots[] = {
    {"sunny", Sunny, 12, "island.centre", 20},
    {"mostly-clear", MostlyClear, 11, "port.centre", 0},
    {"partly-cloudy", PartlyCloudy, 15, "lake.centre", 30},
    {"mostly-cloudy", MostlyCloudy, 13, "campaign.centre", 0},
    {"fog", Foggy, 9, "japan.centre", 0},
    {"rain", LightRain, 13, "middle.centre", 40},
    {"snow", LightSnow, 13, "church.centre", 0},
    {"dawn", MostlyClear, 6, "port.centre", 80},
    {"dusk", PartlyCloudy, 20.1f, "city.centre", 280},
    {"night", MostlyClear, 23.5f, "city.centre", 10},
    {"storm", LightRain, 20.16f, "middle.centre", 300, true},
};

void RunUntilLightning(IslandStage& stage, const Object& storm) {
  for (int frame = 0; storm.GetBelow<Light>()->Intensity == 0; ++frame) {
    // Limits the wait, since the flash comes in its own time. The light must exist below the
    // storm, as it is used unchecked.
    if (frame > 500) throw CaseFailure("no lightning in ten seconds of storm");
    stage.Frame();
  }
}

Picture Take(IslandStage& stage, const Shot& shot) {
  const Vec3 subject = Island().Place(shot.Place).Position;
  Vec3 from = subject - HeadingDirection(shot.Heading) * 620.0f;
  // With the subject at height 10 and ground of 140 under the camera, the choice is between 160
  // and 200, and 200 keeps the camera out of the hill.
  from.y = std::max(subject.y + 150, Island().GroundHeight({from.x, from.z}) + 60);
  stage.Look(from, subject + kUp * 110.0f);

  stage.Weather().SetSpecificWeather(shot.Weather);
  // The time is a fraction of the day: hour 6 becomes 0.25 and hour 12 becomes 0.5.
  stage.Weather().SetSpecificTime(shot.Hour / 24);
  // A minute, for the clouds to gather.
  for (int frame = 0; frame < 600; ++frame) stage.Frame(0.1f);
  if (!shot.Lightning) return stage.Shoot();

  Object& storm = Instantiate(StormEffects());
  RunUntilLightning(stage, storm);
  storm.Destroy();
  return stage.Shoot();
}

}  // namespace

Case WeatherShots(const std::filesystem::path& folder, uint64_t seed) {
  return {"weather", [folder, seed](Figures& figures) {
            IslandStage stage(seed, true);
            stage.Load();
            stage.SetQuality(QualityHigh);
            stage.Weather().StartStopTimeAuto(false);
            for (const Shot& shot : kShots) {
              const auto file = folder / fmt::format("weather-{}.png", shot.Name);
              if (!Take(stage, shot).SavePng(file))
                throw CaseFailure("cannot write " + file.string());
            }
            figures["pictures"] = std::size(kShots);
          }};
}

}  // namespace vandrel
