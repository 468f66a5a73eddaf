#pragma once

#include <future>
#include <memory>

#include "platform/render/drawable.h"
#include "platform/terrain/ground_tree.h"
#include "platform/terrain/landscape.h"

namespace vandrel {

class Forest;
class Ground;
class Meadow;

/// How much of a terrain is drawn. Distances are in metres.
struct TerrainDetail {
  /// How coarse the ground may be: it strays by up to a third of this number's square root, in
  /// pixels of a picture 720 high.
  float PixelError = 50;
  float BaseMapDistance = 4000;  ///< beyond it the ground has its colours but no grain
  bool Glossy = false;           ///< the ground shines as if wet

  bool DrawsFoliage = true;  ///< trees and grass
  float TreeDistance = 2000;
  /// Beyond it a tree is a flat picture, as soon as it is too small on screen for that to show.
  float TreeBillboardDistance = 20;
  float TreeCrossFadeLength = 15;  ///< the stretch over which a wood changes, tree by tree

  float GrassDistance = 100;
  float GrassDensity = 1;  ///< 0 to 1
};

/// Draws a landscape, with sample (0, 0) of its heights at the object's position. The object must
/// be neither turned nor scaled. To make the ground solid, add a TerrainCollider beside it.
class Terrain : public Drawable, public TerrainDetail {
 public:
  explicit Terrain(std::shared_ptr<const Landscape> land);
  ~Terrain() override;

  const Landscape& Land() const { return *land_; }
  float Size() const { return land_->Heights->Size(); }

  /// Cells to a side of the grid that says where grass grows.
  int GrassResolution() const { return land_->Colors->Size().x; }

  /// The world height of the ground above or below a point of the world.
  float HeightAt(Vec3 point) const;

  void Submit(DrawQueue& queue) override;

 private:
  std::shared_ptr<const Landscape> land_;

  /// In a game that draws, the ground's levels of detail are measured on another thread while the
  /// scene is built.
  std::future<GroundTree> measuring_ground_;
  // Made when it is first drawn.
  std::unique_ptr<Ground> ground_;
  std::unique_ptr<Forest> forest_;
  std::unique_ptr<Meadow> meadow_;
};

}  // namespace vandrel
