/*
 * Draws a square as one merged mesh, built when it is first wanted and let go when it has not been
 * wanted for a while. Submit asks IsWanted, then merges if need be and queues the result.
 */
#include "content/island/square.h"

#include "platform/render/draw_queue.h"

namespace vandrel::landscaping {
namespace {

/// Long enough that a glance aside does not mean merging everything again.
constexpr int kKeptFrames = 150;

// Counts first, so that the big vectors are allocated only once.
Mesh Merge(const Square& square) {
  size_t vertices = square.Own.Vertices.size(), indices = square.Own.Indices.size();
  for (const Square::Copy& copy : square.Copies) {
    vertices += copy.Shape->Vertices.size();
    indices += copy.Shape->Indices.size();
  }
  Mesh mesh;
  mesh.Vertices.reserve(vertices);
  mesh.Indices.reserve(indices);
  AppendPlaced(mesh, square.Own, {});
  for (const Square::Copy& copy : square.Copies)
    AppendPlaced(mesh, *copy.Shape, copy.At, copy.Scale);
  return mesh;
}

}  // namespace

bool SquareRenderer::IsWanted(const DrawQueue& queue) const {
  const View& view = queue.Sight();
  // A square out of view is still wanted if it touches the shadows' volume.
  return view.DistanceTo(extent_) < reach_ && view.Reaches(extent_, Owner().Layer()) &&
         (view.Sees(extent_) || (queue.Shadows() && queue.Shadows()->Touches(extent_)));
}

void SquareRenderer::Submit(DrawQueue& queue) {
  if (!IsWanted(queue)) {
    // Last wanted in frame 1000, it is dropped from frame 1151 on.
    if (merged_ && Time::FrameCount() > last_wanted_ + kKeptFrames) merged_ = nullptr;
    return;
  }
  last_wanted_ = Time::FrameCount();
  if (!merged_) merged_ = Share(Merge(square_));
  // The identity matrix will do, as merging has already put the vertices in the world's space.
  queue.AddMesh(merged_, *surface_, Mat4(1), extent_, true);
}

}  // namespace vandrel::landscaping
