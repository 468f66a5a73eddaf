#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/scene.h"

namespace vandrel {

class ParticleSystem;
class WeatherChange;
class WeatherSystem;

/// Colours particles of cloud: bright by day, and dark by night or in foul weather.
class CloudColoring : public Component {
 public:
  Color baseColorMax{0.6f, 0.6f, 0.6f};
  Color baseColorMin{0.5f, 0.5f, 0.5f};
  Color baseColorMaxNight{0.2f, 0.2f, 0.2f};
  Color baseColorMinNight{0.1f, 0.1f, 0.1f};
  Ref<WeatherSystem> myWeatherSystem;
  Ref<WeatherChange> myWeather;

 protected:
  /// The darkest and the lightest.
  std::pair<Color, Color> PresentColors() const;
};

/// Keeps clouds forming ahead of the player, by moving the oldest of a fixed pool in turn.
class CloudManager : public CloudColoring {
 public:
  // Each `pourcent` is how far a value may stray either way, as a share of it.
  float baseDistance = 100;  ///< metres from the player
  float pourcentDistance = 0.3f;
  float cloudAngleXZ = 90;  ///< degrees to either side of the player's heading
  float cloudHeight = 50;   ///< metres above or below the player
  Vec2 minmaxHeight{-1000, 1000};
  float pourcentColor = 0.2f;
  float baseSizeMin = 300;   ///< of a particle; the largest are twice this
  float baseShapeSize = 50;  ///< the scale of the mesh that they are born on
  float pourcentSize = 0.5f;
  float cloudRotationX = 180;
  float cloudRotationY = 180;
  float cloudLifetime = 60;  ///< seconds, in which the whole pool is also renewed
  std::vector<Ref<ParticleSystem>> allCloud;
  std::vector<SharedMesh> cloudShape;

  /// Clears the oldest cloud and, above low quality, forms it anew.
  void InitCloud();
  void ChangeLifetime(ParticleSystem& cloud) const;

  void OnStart() override;

 private:
  Vec3 DrawPlace(const Object& player) const;

  int currentCloud = -1;
};

/// The plume on its own object, which takes the colours of the hour whenever it is switched on.
class CloudNuclearPlant : public CloudColoring {
 public:
  void OnEnable() override;
};

}  // namespace vandrel
