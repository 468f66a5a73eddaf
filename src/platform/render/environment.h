#pragma once

#include "platform/render/material.h"
#include "platform/scene.h"

namespace vandrel {

/// The light and air of a scene. The defaults are a clear day.
struct Environment {
  Vec3 ToSun = Normalized(Vec3(-0.45f, 0.75f, -0.5f));  ///< of unit length; by night, to the moon
  Color Sunlight{0.56f, 0.5f, 0.38f};
  Color SkyLight{0.56f, 0.61f, 0.72f};     ///< ambient light on what faces up
  Color GroundLight{0.44f, 0.43f, 0.44f};  ///< and on what faces down

  // The sky's gradient, which is also the colour of the haze.
  Color Zenith = Color::Hex(0x2f74d4);
  Color Horizon = Color::Hex(0xbcdcf4);
  Color SunwardHorizon = Color::Hex(0xdcecf4);

  float Mist = 0;   ///< adds to the density of the fog, whether that is on or off
  float Frost = 0;  ///< 0 to 1: how white level ground is with snow
  float Night = 0;  ///< 0 to 1: how far windows and lamps are lit

  /// Draws more than the bare gradient: sun, clouds.
  std::shared_ptr<Effect> Sky;
};

/// Haze with distance: at d metres, exp(-(d * Density)^2) of a surface still shows. On or off,
/// things fade into the sky before they reach the far plane.
struct Fog {
  bool Enabled = false;
  float Density = 0.0003f;
};

/// Gives the scene its environment for as long as it runs. The one enabled last holds.
class Atmosphere : public Component {
 public:
  explicit Atmosphere(Environment settings = {}) : Settings(std::move(settings)) {}

  Environment Settings;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vandrel
