/*
 * Loads the sky's clock, colours and weather from one table and checks them on the way in. Colours
 * are kept in the order of their rows, by the sun's elevation, and forecasts are filed under their
 * codes.
 */
#include "content/nature/climate.h"

#include "content/kit/table.h"
#include "content/nature/patterns.h"

namespace vandrel {
namespace {

SkyColors ReadColors(const Table& row) {
  return {.SunElevation = row["sun_elevation"].Float(-90, 90),
          .Sunlight = row["sunlight"].As<Color>(),
          .SkyLight = row["sky_light"].As<Color>(),
          .GroundLight = row["ground_light"].As<Color>(),
          .Zenith = row["zenith"].As<Color>(),
          .Horizon = row["horizon"].As<Color>(),
          .SunwardHorizon = row["sunward_horizon"].As<Color>(),
          .CloudTops = row["cloud_tops"].As<Color>(),
          .CloudBases = row["cloud_bases"].As<Color>()};
}

Weather ReadWeather(const Table& row) {
  // A share that the row leaves out counts as 0.
  const auto share = [&](std::string_view key) { return row.Or(key, 0.0f, 0, 1); };
  return {share("cloud_cover"), share("gloom"), row["mist"].Float(-0.01f, 0.01f),
          share("precipitation")};
}

}  // namespace

Climate LoadClimate() {
  const Table table = Table::Load("sky.json");
  Climate climate{.Clouds = CloudLayer(),
                  .Sunrise = table["sunrise"].Float(1, 11),
                  .Sunset = table["sunset"].Float(13, 23),
                  .SecondsPerHour = table["seconds_per_hour"].Float(1, 3600),
                  .NightPace = table["night_pace"].Float(1, 100),
                  .ChangeSeconds = table["change_seconds"].Float(0.1f, 600)};

  for (const Table& row : table["palette"].Rows()) {
    const SkyColors colors = ReadColors(row);
    // Elevations must rise strictly: after a row at 5 degrees, another at 5 is refused, just as
    // one at 3 is. The first row has nothing to be compared with.
    if (!climate.Palette.empty() && colors.SunElevation <= climate.Palette.back().SunElevation) {
      row.Refuse("a higher sun than in the row before");
    }
    climate.Palette.push_back(colors);
  }
  if (climate.Palette.empty()) table["palette"].Refuse("at least one row");

  for (const Table& row : table["forecasts"].Rows()) {
    // emplace leaves the map alone and reports false when the code is already there, so a repeat
    // is refused instead of being dropped unnoticed.
    if (!climate.Forecasts.emplace(row["code"].As<int>(), ReadWeather(row)).second) {
      row.Refuse("a code that no other row has");
    }
  }
  return climate;
}

}  // namespace vandrel
