#pragma once

#include <memory>
#include <vector>

#include "platform/geometry.h"
#include "platform/physics/height_field.h"
#include "platform/render/material.h"

namespace vandrel {

struct Tree {
  Vec3 Position = kZero;  ///< of its foot, in the height field's space
  int Kind = 0;           ///< which of the landscape's tree shapes
  float Scale = 1;
  float Heading = 0;
  PackedColor Tint;
};

/// All that a terrain shows. It is plain data, so any thread may make it.
struct Landscape {
  /// With 2^n + 1 samples to a side. Give the collider the same one.
  std::shared_ptr<const HeightField> Heights;

  /// Stretched over the whole field, u along x and v along z; it should be clamped and mipmapped.
  /// Its alpha is how thickly grass grows, so keep that at 0 on and beside paving.
  SharedTexture Colors;

  /// Repeats at two scales so that speed and height are felt: red and green are slopes along x and
  /// z, blue is brightness, and a half is neutral. Optional.
  SharedTexture Grain;

  /// A pale tuft on nothing, which takes the ground's colour. With none there is no grass.
  SharedTexture GrassTuft;

  /// Ground below this height of the field lies under the sea, and is left undrawn.
  float SeaLevel = -kInfinity;

  /// Vertex-coloured, with the foot at the origin. Their distant forms are made from them.
  std::vector<SharedMesh> TreeShapes;
  std::vector<Tree> Trees;
};

}  // namespace vandrel
