#include "playtest/scenery_shots.h"

#include "content/island/island.h"
#include "content/nature/weather_scene.h"
#include "platform/render.h"
#include "playtest/island_stage.h"

namespace vandrel {
namespace {

using enum Config::WeatherEnum;

constexpr float kCloudsGatherSeconds = 60;

constexpr const char* kZones[] = {"city",   "nuclear", "campaign", "desert", "port", "island",
                                  "church", "lake",    "japan",    "middle", "track"};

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

void LookFromTheAir(IslandStage& stage, const std::string& place, float heading) {
  const Vec3 subject = Island().Place(place).Position;
  Vec3 from = subject - HeadingDirection(heading) * 620.0f;
  from.y = std::max(subject.y + 150, Island().GroundHeight({from.x, from.z}) + 60);
  stage.Look(from, subject + kUp * 110.0f);
}

void RunUntilLightning(IslandStage& stage, const Object& storm) {
  for (int frame = 0; storm.GetBelow<Light>()->Intensity == 0; ++frame) {
    if (frame > stage.FramesIn(10)) throw CaseFailure("no lightning in ten seconds of storm");
    stage.Frame();
  }
}

Picture Take(IslandStage& stage, const Shot& shot) {
  LookFromTheAir(stage, shot.Place, shot.Heading);
  stage.Weather().SetSpecificWeather(shot.Weather);
  stage.Weather().SetSpecificTime(shot.Hour / 24);
  stage.RunFor(kCloudsGatherSeconds);
  if (!shot.Lightning) return stage.Shoot();

  Object& storm = Instantiate(StormEffects());
  RunUntilLightning(stage, storm);
  storm.Destroy();
  return stage.Shoot();
}

void LoadAtItsBest(IslandStage& stage) {
  stage.Load();
  stage.SetQuality(QualityHigh);
  stage.Weather().StartStopTimeAuto(false);
}

void Save(const Picture& picture, const std::filesystem::path& file) {
  if (!picture.SavePng(file)) throw CaseFailure("cannot write " + file.string());
}

}  // namespace

Case ZoneShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  return {"zones", [folder, settings](Figures& figures) {
            IslandStage stage(settings, true);
            LoadAtItsBest(stage);
            for (const std::string zone : kZones) {
              LookFromTheAir(stage, zone + ".centre", 20);
              stage.RunFor(kCloudsGatherSeconds);
              Save(stage.Shoot(), folder / fmt::format("zone-{}-air.png", zone));

              const Vec3 eye = Island().Place(zone + ".walk").Position + kUp * 2.0f;
              const Vec3 centre = Island().Place(zone + ".centre").Position;
              stage.Look(eye, {centre.x, eye.y, centre.z});
              stage.RunFor(2.1f);  // for the runway lights to be switched
              Save(stage.Shoot(), folder / fmt::format("zone-{}-ground.png", zone));
            }
            figures["pictures"] = 2 * std::size(kZones);
          }};
}

Case WeatherShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  return {"weather", [folder, settings](Figures& figures) {
            IslandStage stage(settings, true);
            LoadAtItsBest(stage);
            for (const Shot& shot : kShots) {
              Save(Take(stage, shot), folder / fmt::format("weather-{}.png", shot.Name));
            }
            figures["pictures"] = std::size(kShots);
          }};
}

}  // namespace vandrel
