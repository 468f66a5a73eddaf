#pragma once

#include <map>
#include <vector>

#include "platform/render/texture.h"

namespace vandrel {

/// The colours of a clear sky, and of the light from it, with the sun at one height.
struct SkyColors {
  float SunElevation = 0;  ///< degrees
  Color Sunlight;          ///< below kMoonTakesOver, the moon's
  Color SkyLight, GroundLight;
  Color Zenith, Horizon, SunwardHorizon;
  Color CloudTops, CloudBases;
};

/// The sun's elevation at which the light starts to come from the moon. For that to go unseen,
/// there must be no sunlight there, and the horizon must be of one colour.
inline constexpr float kMoonTakesOver = -10;

/// What one forecast looks like.
struct Weather {
  float CloudCover = 0;     ///< 0 to 1
  float Gloom = 0;          ///< 0 to 1: how far the sun is veiled and the colours turn grey
  float Mist = 0;           ///< adds to the density of the fog; below 0 it clears the air
  float Precipitation = 0;  ///< 0 to 1

  bool operator==(const Weather&) const = default;
};

/// All that a weather system can show.
struct Climate {
  std::vector<SkyColors> Palette;    ///< by rising elevation; at least one
  std::map<int, Weather> Forecasts;  ///< by code

  /// Repeats across the sky: red is thickness, green and blue its slopes along u and v about a
  /// half. With none there are no clouds.
  SharedTexture Clouds;

  float Sunrise = 6, Sunset = 20;  ///< hours
  float SecondsPerHour = 120;
  float NightPace = 1;       ///< how much faster the clock runs while it is dark
  float ChangeSeconds = 20;  ///< that one weather takes to turn into the next
  int FreezingPoint = 32;    ///< at or below it, what falls is snow
};

}  // namespace vandrel
