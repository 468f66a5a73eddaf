#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace vandrel {

/// Draws a mesh at its object. All that share a mesh and a material are drawn in one go.
class MeshRenderer : public Drawable {
 public:
  /// With no material it is plainly lit, in the colours of its vertices.
  explicit MeshRenderer(SharedMesh shape = nullptr, SharedMaterial surface = nullptr);

  bool CastsShadow = true;

  const SharedMesh& Shape() const { return shape_; }
  /// Drops the distant shapes too.
  void SetShape(SharedMesh shape);

  /// A simpler mesh to draw from that many metres on, or nothing if it is null. Add the nearest
  /// first.
  void AddDistantShape(float distance, SharedMesh shape);

  /// Never null. It may be in use elsewhere too.
  const SharedMaterial& Surface() const { return surface_; }
  void SetSurface(SharedMaterial surface);

  /// Its material, first copied if that is still a shared one: for changing this object alone.
  Material& OwnSurface();

  /// A box round it in the world.
  Bounds WorldBounds() const;

  void Submit(DrawQueue& queue) override;

 private:
  struct DistantShape {
    float Distance;
    SharedMesh Shape;
  };

  SharedMesh shape_;
  std::vector<DistantShape> distant_shapes_;
  SharedMaterial surface_;
  bool owns_surface_ = false;
  mutable std::optional<Bounds> local_bounds_;
};

}  // namespace vandrel
