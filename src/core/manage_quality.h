#pragma once

#include <vector>

#include "core/config.h"

namespace vandrel {

class Camera;
class Terrain;
class TrafficSpawner;

/// Turns Config::Quality into how far and how finely the scene is drawn.
class ManageQuality : public Component {
 public:
  Ref<Terrain> mainTerrain;
  std::vector<Ref<Camera>> allCamera;
  std::vector<Ref<Object>> HideObjects;  ///< scenery that low quality goes without
  Ref<Object> WeatherDome;               ///< optional
  Ref<TrafficSpawner> myFTS;             ///< optional

  /// Applies Config::Quality, which the caller sets first. `i` is 0 for the lowest level.
  void SetQuality(float i);

  /// A mission may clear the grass away.
  void SetGrass(bool isMission);

  /// Switches the road traffic, which low quality never has.
  void SetITS(bool yes);

  /// Spreads the traffic as wide as can be seen from what the player is in.
  void SetFTSParameters(Config::PlayerControlEnum control);

  void OnWake() override { Config::MyQuality = *this; }
  void OnStart() override;

 private:
  void SetTerrainDetail();

  Ref<Object> TrafficCars;
};

/// Gives the main camera short culling distances, for small test scenes.
class CameraCulling : public Component {
 public:
  void OnStart() override;
};

/// Has the main camera cull the ground's layer, for test scenes.
class CullingLayerTest : public Component {
 public:
  void OnStart() override;
};

}  // namespace vandrel
