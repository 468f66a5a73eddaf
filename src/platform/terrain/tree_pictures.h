#pragma once

#include <array>
#include <vector>

#include "platform/render/packed_vertex.h"
#include "platform/render/view.h"
#include "platform/terrain/landscape.h"

namespace vandrel {

/// The distant forms of trees: each shape painted from a few heights onto one sheet.
class TreePictures {
 public:
  struct Ball {
    Vec3 Center;
    float Radius;
  };

  explicit TreePictures(const std::vector<SharedMesh>& shapes);

  const Material& Surface() const { return surface_; }

  /// Round the tree, in the height field's space.
  Ball BallOf(const Tree& tree) const {
    const Ball& ball = kinds_.at(tree.Kind).Around;
    return {tree.Position + ball.Center * tree.Scale, ball.Radius * tree.Scale};
  }

  /// The tree as it looks from the view, filling a ball in the world.
  std::array<PackedVertex, 4> QuadFor(const Tree& tree, const Ball& ball, const View& view) const;

 private:
  struct Kind {
    Ball Around;
    float Slimness;  ///< its reach from the trunk over the ball's radius
  };

  std::vector<Kind> kinds_;
  Material surface_{.Blending = Blend::Cutout};
  Vec2 tile_size_;  ///< in texture coordinates
};

}  // namespace vandrel
