#pragma once

#include <optional>
#include <string>

#include "platform/canvas/element.h"
#include "platform/render/texture.h"

namespace vandrel {

/// A rounded box, drawn as geometry so that it is sharp at any size. Lengths are design units.
struct Plate {
  static constexpr float kRound = 1e6f;  ///< a radius that makes a circle or a pill

  Color Fill{1, 1, 1, 1};
  std::optional<Color> FillBelow;  ///< makes Fill the top of a gradient
  float Radius = 0;
  float EdgeWidth = 0;
  Color Edge{1, 1, 1, 1};
  float ShadowBlur = 0;
  float ShadowDrop = 0;
  Color Shadow{0, 0, 0, 0.35f};
};

/// What an Image shows: any of a plate, a picture over it and an icon over both.
struct Sprite {
  std::optional<Plate> Back;

  SharedTexture Picture;
  Insets Slices;  ///< texels at the picture's edges that keep their size, one design unit each
  bool KeepsAspect = false;

  std::string Icon;     ///< a Material Icons name, such as "flight_takeoff"
  float IconShare = 1;  ///< of the element's shorter side
  Color IconInk{1, 1, 1, 1};
};

}  // namespace vandrel
