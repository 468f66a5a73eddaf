#pragma once

#include <vector>

#include "content/island/models.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace vandrel::landscaping {

/// What stands on one square of the island in one finish, in the world's space.
struct Square {
  struct Copy {
    const Mesh* Shape;  ///< a model's
    Pose At;
    float Scale;
  };

  std::vector<Copy> Copies;
  Mesh Own;  ///< that which is a copy of nothing: paving, paint, wires
  Bounds Extent;
};

/// Draws a square as one mesh, which it only keeps while that is in use. Merged all at once, the
/// island would take some 50 MiB.
class SquareRenderer : public Drawable {
 public:
  /// `square` must outlive it. It is not drawn from beyond `reach` metres, nor its layer's limit.
  SquareRenderer(const Square& square, SharedMaterial surface, float reach)
      : square_(square), extent_(square.Extent), surface_(std::move(surface)), reach_(reach) {}

  void Submit(DrawQueue& queue) override;

 private:
  bool IsWanted(const DrawQueue& queue) const;

  const Square& square_;
  Bounds extent_;  ///< the square's, kept at hand as most squares are out of reach in most frames
  SharedMaterial surface_;
  float reach_;
  SharedMesh merged_;
  int64_t last_wanted_ = 0;  ///< a frame's number
};

}  // namespace vandrel::landscaping
