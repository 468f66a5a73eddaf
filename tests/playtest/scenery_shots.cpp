/*
 * Photographs the island from fixed tables, one picture a row, in two cases that each load a stage
 * of their own. ZoneShots takes its camera from offsets around a place and changes only view and
 * hour, while WeatherShots works its camera out from a heading and sets the weather as well. Both
 * let the stage run for a while after each change before they shoot, and a failure on the way ends
 * the case with the earlier pictures already saved.
 */
#include "playtest/scenery_shots.h"

#include "content/island/island.h"
#include "content/nature/weather_scene.h"
#include "platform/render.h"
#include "playtest/island_stage.h"
#include "playtest/save_shot.h"

namespace vandrel {
namespace {

using enum Config::WeatherEnum;

// Run before every picture, so that the sky has settled to the new hour or weather and shows
// nothing of the shot before.
constexpr float kCloudsGatherSeconds = 60;

/// Where the camera stands and what it looks at, in metres from a place along the world's axes.
struct View {
  const char* Name;
  const char* Place;
  // Both are offsets from the place, not from each other: city-air stands at -1000 and looks at
  // -60 along x, so it looks 940 m towards +x.
  Vec3 From, At;
  float Hour = 15.5f;  ///< the sun is then behind a camera that looks north-east
};

// A row without an hour takes 15.5. The name carries the -air or -ground ending and becomes part
// of the file name, so it must be unique.
constexpr View kViews[] = {
    {"city-air", "city.centre", {-1000, 190, -520}, {-60, 90, 0}},
    {"city-ground", "city.centre", {178, 2, -122}, {-120, 85, -70}, 10.5f},
    {"nuclear-air", "nuclear.centre", {-130, 95, -370}, {70, 55, 100}},
    {"nuclear-ground", "nuclear.centre", {-125, 2, -105}, {60, 45, 90}},
    {"campaign-air", "campaign.farm.yard", {130, 60, -170}, {-80, 0, 110}, 10.5f},
    {"campaign-ground", "campaign.farm.yard", {8, 2, -62}, {70, 10, -8}},
    {"desert-air", "desert.walk", {-470, 85, -400}, {330, 30, 250}},
    {"desert-ground", "desert.walk", {-300, 3, 4}, {400, 40, 60}},
    {"port-air", "port.centre", {400, 75, -330}, {60, 20, -40}, 10},
    {"port-ground", "port.centre", {-4, 2, -92}, {200, 34, -130}},
    {"island-air", "island.jetty", {-170, 80, 150}, {200, 0, -170}, 17},
    {"island-ground", "island.jetty", {45, 3, 70}, {-120, 8, -90}, 8},
    {"church-air", "church.centre", {-260, 75, -190}, {60, 25, 0}},
    {"church-ground", "church.centre", {-24, 2, -34}, {60, 22, -8}},
    {"lake-air", "lake.centre", {-520, 120, -720}, {150, 120, 700}},
    {"lake-ground", "lake.jetty", {-9, 3, -10}, {70, 36, 300}},
    {"japan-air", "japan.centre", {-330, 65, -220}, {100, 75, 70}},
    {"japan-ground", "japan.gateway", {-3, 2, -6}, {100, 26, 88}},
    {"middle-air", "middle.walk", {-300, 70, -190}, {100, 25, 140}},
    {"middle-ground", "middle.walk", {-235, 2, 40}, {0, 20, -15}, 17},
    {"track-air", "track.centre", {-420, 120, -330}, {-40, 0, 40}},
    {"track-ground", "track.start", {70, 2, 4}, {-100, 12, -6}, 9},
    {"carrier-air", "carrier.centre", {330, 32, -170}, {20, 14, 0}, 10},
    {"mountain-air", "mountain.centre", {-640, 110, -330}, {-150, 40, 100}},
};

struct Shot {
  const char* Name;
  Config::WeatherEnum Weather;
  float Hour;
  const char* Place;  ///< what the camera looks at
  float Heading;      ///< from which way
  bool Lightning = false;
};

// Each row sets weather, hour and camera afresh, so rows can be added or moved without changing
// the others' settings.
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

// Stands 620 m back against the heading, so the camera looks along it. The target is 110 m above
// the subject: from 150 m up, the view drops only 40 m on the way, which leaves much of the
// picture to the sky.
void LookFromTheAir(IslandStage& stage, const std::string& place, float heading) {
  const Vec3 subject = Island().Place(place).Position;
  Vec3 from = subject - HeadingDirection(heading) * 620.0f;
  // Needs the final x and z, as the ground is measured under the camera. With the subject at 10
  // and the ground here at 120, the height is max(160, 180) = 180, so a hill cannot swallow the
  // camera.
  from.y = std::max(subject.y + 150, Island().GroundHeight({from.x, from.z}) + 60);
  stage.Look(from, subject + kUp * 110.0f);
}

// Returns on the first frame in which the storm's light is lit, so the caller has to shoot without
// running more frames. The limit keeps a storm that never flashes from holding up the case.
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

  // Made only once the clouds have gathered, so the ten seconds allowed for a flash count from the
  // storm's own start.
  Object& storm = Instantiate(StormEffects());
  RunUntilLightning(stage, storm);
  storm.Destroy();
  return stage.Shoot();
}

// The clock has to stand still: otherwise the hour set for a picture would move on while the
// clouds gather.
void LoadAtItsBest(IslandStage& stage) {
  stage.Load();
  stage.SetQuality(QualityHigh);
  stage.Weather().StartStopTimeAuto(false);
}

}  // namespace

Case ZoneShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  // Folder and settings are captured by value, because the case is played after this function has
  // returned.
  return {"zones", [folder, settings](Figures& figures) {
            IslandStage stage(settings);
            LoadAtItsBest(stage);
            for (const View& view : kViews) {
              const Vec3 place = Island().Place(view.Place).Position;
              stage.Look(place + view.From, place + view.At);
              // The time is given as a share of the day: 15.5 / 24 is about 0.646.
              stage.Weather().SetSpecificTime(view.Hour / 24);
              stage.RunFor(kCloudsGatherSeconds);
              SaveShot(stage.Shoot(), folder / fmt::format("zone-{}.png", view.Name));
            }
            figures["pictures"] = std::size(kViews);
          }};
}

Case WeatherShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  return {"weather", [folder, settings](Figures& figures) {
            IslandStage stage(settings);
            LoadAtItsBest(stage);
            for (const Shot& shot : kShots) {
              SaveShot(Take(stage, shot), folder / fmt::format("weather-{}.png", shot.Name));
            }
            // Set only after the last picture, so the output line of a case that failed on the way
            // has no count.
            figures["pictures"] = std::size(kShots);
          }};
}

}  // namespace vandrel
