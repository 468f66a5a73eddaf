/*
 * Assembles the sky, the near clouds and the steam plumes, and ties them to one WeatherChange.
 * AddWeather reads weather.json, creates the weather system with its dome, fills the cloud pool
 * and finally applies the first weather. Connect gives clouds and steam the same weather and the
 * same day and night colours, so both are tinted alike.
 */
#include "content/nature/weather_scene.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/table.h"
#include "content/nature/climate.h"
#include "content/nature/patterns.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "world/clouds.h"

namespace vandrel {
namespace {

// Copies the weather's system as it stands now, so myWeatherSystem must be set before this is
// called.
void Connect(CloudColoring& coloring, WeatherChange& weather) {
  coloring.myWeather = weather;
  coloring.myWeatherSystem = weather.myWeatherSystem;
  // The particles are lit, so the night darkens them further by itself.
  coloring.baseColorMin = kWhite.Shaded(0.96f);
  coloring.baseColorMax = kWhite;
  coloring.baseColorMinNight = kWhite.Shaded(0.58f);
  coloring.baseColorMaxNight = kWhite.Shaded(0.66f);
}

Object& AddClouds(Object& parent, WeatherChange& weather, const Table& row) {
  Object& pool = parent.AddChild("Clouds");
  auto& manager = pool.Add<CloudManager>();
  Connect(manager, weather);
  manager.baseDistance = row["distance"].Float(0, 6000);
  manager.cloudAngleXZ = row["angle"].Float(0, 180);
  manager.cloudHeight = row["height_spread"].Float(0, 2000);
  manager.minmaxHeight = row["heights"].As<Vec2>();
  manager.baseSizeMin = row["heap_size"].Float(1, 1000);
  manager.baseShapeSize = row["shape_size"].Float(1, 1000);
  manager.pourcentColor = 0.03f;
  manager.pourcentSize = 0.35f;
  manager.cloudRotationX = 6;
  // Each entry holds the three radii of an ellipsoid, which becomes one of the meshes the manager
  // can choose from.
  for (const Vec3 radii : row["shapes"].ListOf<Vec3>()) {
    manager.cloudShape.push_back(Share(MeshBuilder().Ellipsoid(kZero, radii, 6).Build()));
  }

  // A cloud is a single burst: all its heaps appear at time 0, and nothing is emitted afterwards.
  // With looping and play on enable off, it stays empty until something plays it. Heaps fade in
  // over the first tenth of their life and out over the last 15 percent, so none pops into or out
  // of view.
  const ParticleSettings cloud{
      .Duration = 1,
      .Looping = false,
      .PlayOnEnable = false,
      .EmissionRate = 0,
      .Bursts = {{0, row["heaps"].Int(1, 50)}},
      .StartSpeed = 0.3f,
      .StartRotation = {-7, 7},
      .SizeOverLife = {{0, 0.75f}, {0.3f, 1}, {1, 1.1f}},
      .AlphaOverLife = {{0, 0}, {0.1f, 0.95f}, {0.85f, 0.95f}, {1, 0}},
      .Facing = ParticleFacing::Upright,
      .Surface = MakeMaterial({.Pattern = CloudHeap(), .Blending = Blend::Alpha})};
  // Each cloud is a child with its own particle system, made from the same settings. A count of 0
  // leaves the pool empty.
  for (int left = row["count"].Int(0, 100); left > 0; --left) {
    manager.allCloud.emplace_back(pool.AddChild("Cloud").Add<ParticleSystem>(cloud));
  }
  return pool;
}

}  // namespace

WeatherChange& AddWeather(Object& scene) {
  const Table table = Table::Load("weather.json");
  Object& root = scene.AddChild("Weather");
  Object& sky = root.AddChild("Sky");
  auto& system = sky.Add<WeatherSystem>(LoadClimate());
  // Turns hours into a share of the day: 6 becomes 0.25.
  system.TimeOfDay = table["start_hour"].Float(0, 24) / 24;
  sky.Add<WeatherFollowCamera>();
  sky.AddChild("Dome").Add<SphereSkySize>();

  auto& weather = root.Add<WeatherChange>();
  // Must come before AddClouds, whose Connect reads it.
  weather.myWeatherSystem = system;
  weather.initWeather = Config::WeatherEnum::PartlyCloudy;
  weather.WeatherDuration = table["weather_seconds"].Float(1, 3600);
  weather.CloudsContainer = AddClouds(root, weather, table["near_clouds"]);
  // Comes last, so that the system, the duration and the cloud container are in place before the
  // first change.
  weather.ChangeWeather(weather.initWeather, true);
  return weather;
}

void AddSteamPlume(Object& mouth, WeatherChange& weather, float radius) {
  // The rotation turns the child's forward axis upwards, so that the plume rises from the mouth.
  Object& plume = mouth.AddChild("Steam", kZero, LookRotation(kUp, kForward));
  // Sizes and speed scale with the radius: 30 gives a speed of 12 and puffs of 66 to 84. At 0.9
  // puffs a second, each living 20 to 26 seconds, about 18 to 23 are alive at once.
  plume.Add<ParticleSystem>(ParticleSettings{.Prewarm = true,
                                             .EmissionRate = 0.9f,
                                             .Shape = {.Radius = radius * 0.3f, .Angle = 8},
                                             .StartLifetime = {20, 26},
                                             .StartSpeed = radius * 0.4f,
                                             .StartSize = {radius * 2.2f, radius * 2.8f},
                                             .Spin = {-5, 5},
                                             .Acceleration = {0.45f, 0, 0.2f},
                                             .Drag = 0.03f,
                                             .SizeOverLife = {{0, 0.9f}, {1, 2.6f}},
                                             .AlphaOverLife = {{0, 0}, {0.05f, 0.9f}, {1, 0}}});
  Connect(plume.Add<CloudNuclearPlant>(), weather);
}

}  // namespace vandrel
