/*
 * Chooses a mesh for the view at hand and queues it with its material. The box used for reach and
 * distance is measured from the main shape when first needed, and kept until SetShape clears it.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_queue.h"
#include "platform/render/graphics.h"

namespace vandrel {

MeshRenderer::MeshRenderer(SharedMesh shape, SharedMaterial surface) : shape_(std::move(shape)) {
  SetSurface(std::move(surface));
}

void MeshRenderer::SetShape(SharedMesh shape) {
  shape_ = std::move(shape);
  distant_shapes_.clear();
  local_bounds_.reset();
}

void MeshRenderer::AddDistantShape(float distance, SharedMesh shape) {
  distant_shapes_.push_back({distance, std::move(shape)});
}

void MeshRenderer::SetSurface(SharedMaterial surface) {
  if (!surface) surface = Graphics::Get().PlainSurface();
  surface_ = std::move(surface);
  owns_surface_ = false;
}

Material& MeshRenderer::OwnSurface() {
  // The exchange returns the old flag while setting it, so a copy is made once after each
  // SetSurface.
  if (!std::exchange(owns_surface_, true)) surface_ = MakeMaterial(*surface_);
  return *surface_;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!local_bounds_) local_bounds_ = shape_ ? shape_->MeasureBounds() : Bounds{};
  return Transformed(*local_bounds_, Owner().Matrix());
}

void MeshRenderer::Submit(DrawQueue& queue) {
  const Bounds bounds = WorldBounds();
  if (bounds.IsEmpty() || !queue.Sight().Reaches(bounds, Owner().Layer())) return;

  const SharedMesh* shape = &shape_;
  for (const DistantShape& distant : distant_shapes_) {
    // The last match wins, which is why order matters: with shapes at 50 and 200, a box 120 away
    // gets the first.
    if (queue.Sight().DistanceTo(bounds) >= distant.Distance) shape = &distant.Shape;
  }
  if (*shape) queue.AddMesh(*shape, *surface_, Owner().Matrix(), bounds, CastsShadow);
}

}  // namespace vandrel
