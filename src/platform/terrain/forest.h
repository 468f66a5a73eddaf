#pragma once

#include <vector>

#include "platform/terrain/terrain.h"
#include "platform/terrain/tree_pictures.h"

namespace vandrel {

/// Draws a terrain's trees: near ones as meshes, the rest as pictures that thin out with distance.
class Forest {
 public:
  explicit Forest(const Landscape& land);

  void Submit(DrawQueue& queue, Vec3 origin, const TerrainDetail& detail);

 private:
  /// The trees of one square of the field, in a random order.
  struct Stand {
    Bounds Extent;
    std::vector<Tree> Trees;
  };

  void SubmitStand(DrawQueue& queue, const Stand& stand, Vec3 origin, const TerrainDetail& detail);
  void AddMesh(DrawQueue& queue, const Tree& tree, Vec3 origin) const;

  const Landscape& land_;
  TreePictures pictures_;
  Material mesh_surface_;
  std::vector<Stand> stands_;
};

}  // namespace vandrel
