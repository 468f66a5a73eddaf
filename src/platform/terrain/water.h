#pragma once

#include <optional>

#include "platform/render/drawable.h"
#include "platform/terrain/terrain.h"

namespace vandrel {

/// A level sheet of water at its object's height, tinted by its depth and foaming at the shore. Set
/// its fields before it is first drawn. It has no collider.
class Water : public Drawable {
 public:
  /// The ground below it. Where there is none, it is deep.
  Ref<Terrain> Bed;

  /// The world's x and z that it covers, ending under dry land. With none it reaches the horizon.
  std::optional<Rect> Area;

  /// Red and green are slopes along x and z, blue is height, and a half is neutral. Optional.
  SharedTexture Ripples;

  Color Shore = Color::Hex(0x9fdcc4);
  Color Shallows = Color::Hex(0x2cc0c8);
  Color Deeps = Color::Hex(0x0f5a9e);
  float DeepAt = 28;     ///< metres of depth
  float Choppiness = 1;  ///< a lake is about 0.5
  float Foam = 1;

  void Submit(DrawQueue& queue) override;

 private:
  /// Colour by depth, with the depth near the shore as alpha, and where that lies in the world.
  void ChartDepths();

  Material surface_;
};

}  // namespace vandrel
