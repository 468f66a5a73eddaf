/*
 * Turns the sun's direction and the weather into the light, the colours and the sky shader's
 * values of an Environment. DressEnvironment reads the clear palette at the sun's elevation,
 * blends it towards its overcast twin by the gloom, then picks the sun or the moon as the light.
 * The order of the values must match what kSkySource reads from uValues.
 */
#include "platform/sky/sky_look.h"

namespace vandrel {
namespace {

/// Light from any lower than this sine would draw shadows out without end.
constexpr float kLowestLight = 0.14f;

/// Seconds that the clouds take to drift by one width of their pattern.
constexpr double kDriftPeriod = 900;

// Variant 1 adds the moon and the stars. uValues: [0] the way to the sun, and its brightness; [1]
// the same for the moon; [2] the clouds' tops, and the thickness at which they begin; [3] their
// bases, and the stars' brightness; [4] their drift, and how thickly the haze lies on them.
constexpr char kSkySource[] = R"(
vec3 NightSky() {
  vec2 chart = gSight.xz / (1.0 + abs(gSight.y)) * 62.0;
  vec3 hash = fract(floor(chart).xyx * vec3(0.1031, 0.1030, 0.0973));
  hash += dot(hash, hash.yxz + 33.33);
  hash = fract((hash.xxy + hash.yzz) * hash.zyx);
  vec2 offset = fract(chart) - 0.15 - 0.7 * hash.xy;
  float magnitude = hash.z * hash.z * hash.z;
  float star = max(1.0 - dot(offset, offset) * 130.0, 0.0) * magnitude * magnitude * 1.3;
  vec3 color = mix(vec3(0.75, 0.85, 1.0), vec3(1.0, 0.92, 0.8), hash.x) * star * uValues[3].w *
               clamp(gSight.y * 5.0, 0.0, 1.0);

  vec3 from_moon = gSight - uValues[1].xyz;
  float square = dot(from_moon, from_moon);
  float disc = clamp((0.00075 - square) * 14000.0, 0.0, 1.0);
  float seas = texture(uTexture0, from_moon.xy * 5.0).r;
  color = mix(color, vec3(0.92, 0.9, 0.8) * (1.05 - 0.45 * seas), disc * uValues[1].w);
  return color + vec3(0.14, 0.17, 0.24) * (uValues[1].w / (1.0 + square * 150.0));
}

vec4 Shade() {
  vec3 gradient = SkyColor(gSight);
  vec3 color = gradient;
#if VARIANT == 1
  color += NightSky();
#endif
  vec3 from_sun = gSight - uValues[0].xyz;
  float square = dot(from_sun, from_sun);
  float aureole = uValues[0].w * (0.5 / (1.0 + square * 420.0) + 0.3 / (1.0 + square * 14.0));
  vec3 sun_color = uSunwardHorizon.rgb * vec3(1.0, 0.93, 0.72);
  color += sun_color * aureole + (sun_color + 0.3) * clamp((0.0006 - square) * 6000.0, 0.0, uValues[0].w);

  // The clouds lie on a shallow dome, and slide a little as the camera travels beneath them.
  vec2 place = gSight.xz * (0.15 / (max(gSight.y, 0.0) + 0.17)) + uEye.xz * 3e-5 + uValues[4].xy;
  vec3 cloud = texture(uTexture0, place).rgb;
  cloud += (texture(uTexture0, place * 4.0 + uValues[4].yx).rgb - 0.5) * vec3(0.17, 0.4, 0.4);
  float thickness = cloud.r - uValues[2].w;
  // Edges that face the sun, or up the sky, are lit; thick middles show their shaded bases.
  float lit = dot(cloud.gb - 0.5, gSight.xz * 1.1 - uValues[0].xz * 0.7) + 0.85 - min(thickness, 0.4) * 1.5;
  vec3 cloud_color = mix(uValues[3].rgb, uValues[2].rgb, clamp(lit, 0.0, 1.0)) + sun_color * (aureole * 0.45);
  color = mix(color, cloud_color, smoothstep(0.0, 0.1, thickness));

  // At the horizon it must be just what far things fade to.
  float above_haze = clamp(gSight.y * uValues[4].z, 0.0, 1.0);
  return vec4(mix(gradient, color, smoothstep(0.0, 1.0, above_haze)), 1.0);
})";

// The colours that ColorsAt and DressEnvironment blend in a loop. A new colour in SkyColors must
// be listed here, or ColorsAt leaves it at its default.
constexpr Color SkyColors::*kColors[] = {&SkyColors::Sunlight,    &SkyColors::SkyLight,
                                         &SkyColors::GroundLight, &SkyColors::Zenith,
                                         &SkyColors::Horizon,     &SkyColors::SunwardHorizon,
                                         &SkyColors::CloudTops,   &SkyColors::CloudBases};

// Blends the two keys around the elevation: with keys at 0 and 30 degrees, 12 gives t = 0.4. The
// search stops at the last key, so `above` can always be read, provided that the palette is not
// empty.
SkyColors ColorsAt(const std::vector<SkyColors>& palette, float elevation) {
  const auto above = std::find_if(palette.begin(), palette.end() - 1, [&](const SkyColors& key) {
    return key.SunElevation > elevation;
  });
  const SkyColors& below = above == palette.begin() ? *above : above[-1];
  const float t = InverseLerp(below.SunElevation, above->SunElevation, elevation);
  SkyColors colors;
  for (const auto color : kColors) colors.*color = Lerp(below.*color, (*above).*color, t);
  return colors;
}

float Luminance(Color color) { return 0.3f * color.R + 0.55f * color.G + 0.15f * color.B; }

/// The same moment under full cloud.
SkyColors Overcast(const SkyColors& clear, const SkyMoment& moment) {
  // Rain darkens the sky, and far more so when the sun is low.
  const float rain = (moment.Look.Precipitation - moment.Snow) *
                     Lerp(1.75f, 1, moment.ToSun.y * 2.5f) * Lerp(0.3f, 1, 1 + moment.ToSun.y * 5);
  // With full rain and the sun on the horizon, rain is 1.75 and the gain falls to 1 - 0.24 * 1.75
  // = 0.58 of itself; with full snow it rises to 1.05.
  const auto grey = [&](Color source, float gain) {
    const Color slate = Color{0.94f, 1, 1.09f}.Shaded(Luminance(source));
    return Lerp(source, slate, 0.72f).Shaded(gain * (1 - 0.24f * rain + 0.05f * moment.Snow));
  };
  return {.Sunlight = clear.Sunlight.Shaded(0.12f),
          .SkyLight = grey(clear.SkyLight, 1.34f),
          .GroundLight = grey(clear.GroundLight, 1.15f),
          .Zenith = grey(clear.Horizon, 0.74f),
          .Horizon = grey(clear.Horizon, 0.92f),
          .SunwardHorizon =
              Lerp(grey(clear.SunwardHorizon, 0.92f), clear.SunwardHorizon.Shaded(0.85f), 0.3f),
          .CloudTops = grey(clear.Horizon, 1),
          .CloudBases = grey(clear.Horizon, 0.68f)};
}

Vec4 WithW(Color color, float w) { return {color.R, color.G, color.B, w}; }

}  // namespace

void DressEnvironment(Environment& environment, const Climate& climate, const SkyMoment& moment) {
  const Weather& weather = moment.Look;
  // ToSun must have unit length, or its y is not the sine of the elevation.
  const float elevation = Degrees(std::asin(moment.ToSun.y));
  SkyColors colors = ColorsAt(climate.Palette, elevation);
  // Made before the loop, which overwrites the clear colours that it needs.
  const SkyColors overcast = Overcast(colors, moment);
  for (const auto color : kColors)
    colors.*color = Lerp(colors.*color, overcast.*color, weather.Gloom);

  // Opposite the sun in x, and higher the lower the sun is: a sun at y = -0.5 gives 0.4 before
  // normalizing.
  const Vec3 to_moon = Normalized(Vec3(-moment.ToSun.x, 0.2f - 0.4f * moment.ToSun.y, 0.7f));
  const Vec3 to_light = elevation > kMoonTakesOver ? moment.ToSun : to_moon;
  // Raises the light alone; the sky's values below still get the true ToSun for the disc.
  environment.ToSun = Normalized(Vec3(to_light.x, std::max(to_light.y, kLowestLight), to_light.z));
  environment.Sunlight = colors.Sunlight;
  environment.SkyLight = colors.SkyLight;
  environment.GroundLight = colors.GroundLight;
  environment.Zenith = colors.Zenith;
  environment.Horizon = colors.Horizon;
  environment.SunwardHorizon = colors.SunwardHorizon;
  environment.Frost = moment.Snow;
  // From 0 at 8 degrees to 1 at -3. Full gloom brings night on 6 degrees earlier, from 14 to 3.
  environment.Night = SmoothStep(8, -3, elevation - 6 * weather.Gloom);

  // Made once for an Environment, so later calls change the variant and the values but not the
  // texture. The black pixel has thickness 0, under the lowest threshold of 0.05, so no cloud
  // shows.
  if (!environment.Sky) {
    environment.Sky = std::make_shared<Effect>(
        Effect{.Source = kSkySource,
               .Textures = {climate.Clouds ? climate.Clouds : MakeTexture(Picture(1, 1, kBlack))}});
  }
  // Squared, so half gloom leaves a quarter of the sun's glow, the moon and the stars.
  const float unveiled = (1 - weather.Gloom) * (1 - weather.Gloom);
  const float dark = SmoothStep(-2, -12, elevation);
  // The remainder is taken in double, before narrowing. When it wraps from 1 to 0, both cloud
  // samples shift by a whole texture width, so nothing jumps.
  const auto drift = static_cast<float>(std::fmod(moment.Time / kDriftPeriod, 1));
  environment.Sky->Variant = dark > 0;
  // Clouds begin at thickness 0.85 with no cover and at 0.05 with full cover. The haze factor is
  // 10 in clear air, so clouds show fully from a sight y of 0.1; full gloom alone lowers it to
  // 2.5, which needs 0.4.
  environment.Sky->Values = {
      Vec4(moment.ToSun, unveiled * SmoothStep(-6, 0, elevation)), Vec4(to_moon, unveiled * dark),
      WithW(colors.CloudTops, Lerp(0.85f, 0.05f, weather.CloudCover)),
      WithW(colors.CloudBases, unveiled * dark),
      Vec4(drift, 0, 1 / (0.1f + 0.3f * weather.Gloom + 500 * std::max(weather.Mist, 0.0f)), 0)};
}

}  // namespace vandrel
