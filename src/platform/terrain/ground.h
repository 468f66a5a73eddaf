#pragma once

#include "platform/render/view.h"
#include "platform/terrain/ground_tree.h"
#include "platform/terrain/terrain.h"

namespace vandrel {

/// The pixels by which a terrain may stray from its true shape.
inline float Coarseness(const TerrainDetail& detail, const View& view) {
  return std::sqrt(detail.PixelError) / 3 * static_cast<float>(view.Size.y) / 720;
}

/// The decal level at which ground that is drawn too high still gives way to what lies on it.
inline int GroundLevel(const TerrainDetail& detail, const View& view) {
  return -static_cast<int>(Coarseness(detail, view) / GroundTree::kWeightOfTooHigh / kDecalPixels);
}

/// Draws a terrain's surface. Its light comes from a map of its slopes, so that a mountain keeps
/// every gully when its triangles grow.
class Ground {
 public:
  /// `tree` is Measure's, which may be called on any thread.
  Ground(const Landscape& land, GroundTree tree);

  static GroundTree Measure(const Landscape& land);

  void Submit(DrawQueue& queue, Vec3 origin, const TerrainDetail& detail);

 private:
  void Dress(const DrawQueue& queue, Vec3 origin, const TerrainDetail& detail);
  void AddPatch(DrawQueue& queue, const GroundPatch& patch, Vec3 origin);

  const Landscape& land_;
  GroundTree tree_;
  std::array<Material, 3> surfaces_;  ///< with no grain, one scale of it and two
  std::vector<Int2> outline_;
};

}  // namespace vandrel
