/*
 * Colours clouds by the hour and the weather, and renews a pool of them ahead of the player.
 * OnStart empties the pool and books InitCloud, which takes the clouds in turn: it clears one,
 * draws its place, shade, size, angle and shape, and plays it. The plume takes only the colours.
 */
#include "world/clouds.h"

#include "core/particle_system_extension.h"
#include "core/utils.h"
#include "platform/sky.h"
#include "player/camera/camera_move.h"
#include "world/weather_change.h"

namespace vandrel {
namespace {

/// -1 to 0.9, in tenths.
float DrawSpread() { return static_cast<float>(Utils::nbRandom(20) - 10) / 10; }

float DrawAngle(float limit) { return GameRandom().Between(-limit, limit); }

void Disperse(ParticleSystem& cloud) {
  cloud.Stop();
  cloud.Clear();
}

}  // namespace

std::pair<Color, Color> CloudColoring::PresentColors() const {
  using enum Config::WeatherEnum;
  const float hour = myWeatherSystem->Hour();
  const Config::WeatherEnum weather = myWeather->currentWeather;
  // Only these three count as foul; in other weather, day runs from 6 to 22, both included.
  const bool foul = weather == Foggy || weather == LightRain || weather == LightSnow;
  if (hour >= 6 && hour <= 22 && !foul) return {baseColorMin, baseColorMax};
  return {baseColorMinNight, baseColorMaxNight};
}

void CloudManager::OnStart() {
  for (const Ref<ParticleSystem>& cloud : allCloud) Disperse(*cloud);
  // An empty pool must stop here: the next line divides by its size, and InitCloud takes a
  // remainder by it.
  if (allCloud.empty()) return;
  // Twelve clouds at 60 seconds make one every 5, so that each comes round again as its lifetime
  // ends.
  InvokeRepeating(&CloudManager::InitCloud, 2, cloudLifetime / static_cast<float>(allCloud.size()));
}

void CloudManager::InitCloud() {
  currentCloud = (currentCloud + 1) % static_cast<int>(allCloud.size());
  ParticleSystem& cloud = *allCloud[currentCloud];
  // This comes before the quality check, so that a drop to low quality empties the sky turn by
  // turn.
  Disperse(cloud);
  if (Config::Quality < QualityMedium || !Config::MyCamera || !Config::MyCamera->target) return;

  cloud.Owner().SetPosition(DrawPlace(*Config::MyCamera->target));

  // One draw for both colours keeps their ratio; a pourcentColor of 0.2 gives 0.8 to 1.18.
  const float brightness = 1 + pourcentColor * DrawSpread();
  const auto [darkest, lightest] = PresentColors();
  StartColor(cloud, darkest.Shaded(brightness).WithAlpha(1),
             lightest.Shaded(brightness).WithAlpha(1));

  const float size = 1 + pourcentSize * DrawSpread();
  StartSize(cloud, baseSizeMin * size, 2 * baseSizeMin * size, baseShapeSize * size);

  cloud.Owner().SetLocalEuler(Vec3{DrawAngle(cloudRotationX), DrawAngle(cloudRotationY), 0});
  if (!cloudShape.empty()) StartShape(cloud, GameRandom().Pick(cloudShape));
  ChangeLifetime(cloud);
  cloud.Play();
}

Vec3 CloudManager::DrawPlace(const Object& player) const {
  // By default 70 to 127 m.
  const float distance = baseDistance * (1 + pourcentDistance * DrawSpread());
  // For a player at 300 m, a draw of 0.5 gives 325.
  const float height = player.Position().y + cloudHeight * DrawSpread();
  // Up to 90 degrees to either side, so that no cloud forms behind the player.
  const Vec3 direction =
      AngleAxis(DrawAngle(cloudAngleXZ), kUp) * Utils::ProjectXZ(player.Forward());

  Vec3 place = player.Position() + direction * distance;
  place.y = Clamp(height, minmaxHeight.x, minmaxHeight.y);
  return place;
}

void CloudManager::ChangeLifetime(ParticleSystem& cloud) const {
  StartLifetime(cloud, cloudLifetime);
}

void CloudNuclearPlant::OnEnable() {
  const auto [darkest, lightest] = PresentColors();
  if (auto* plume = Owner().Get<ParticleSystem>()) StartColor(*plume, darkest, lightest);
}

}  // namespace vandrel
