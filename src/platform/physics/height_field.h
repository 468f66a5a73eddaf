#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/math.h"

namespace vandrel {

/// A square grid of ground heights, made once and shared by the collider and the drawn terrain.
///
/// Sample (x, z) stands at (x * spacing, height, z * spacing) in the field's own space. Every cell
/// is split along the diagonal from its corner (x, z) to its corner (x + 1, z + 1).
class HeightField {
 public:
  using Triangle = std::array<glm::dvec3, 3>;

  struct Hit {
    double Distance;
    glm::dvec3 Normal;
  };

  /// `heights` holds `samples` rows of `samples` values in metres, x running fastest.
  HeightField(int samples, float spacing, std::vector<float> heights);

  int Samples() const { return samples_; }  ///< along one side
  float Spacing() const { return spacing_; }
  float Size() const { return spacing_ * static_cast<float>(samples_ - 1); }
  float Lowest() const { return lowest_; }
  float Highest() const { return highest_; }
  float Sample(int x, int z) const { return heights_[z * samples_ + x]; }

  /// The surface at a point given in metres. A point outside counts as the nearest on the border.
  float HeightAt(float x, float z) const;

  /// Where a ray first comes down through the surface. `direction` has length 1.
  std::optional<Hit> Raycast(glm::dvec3 origin, glm::dvec3 direction, double length) const;

  /// Appends the triangles of every cell that reaches into a box or lies above it.
  void GatherTriangles(glm::dvec3 low, glm::dvec3 high, std::vector<Triangle>& triangles) const;

 private:
  int CellOf(double metres) const;
  std::array<Triangle, 2> CellTriangles(int x, int z) const;
  Triangle TriangleAt(double x, double z) const;
  float CellTop(int x, int z) const;

  int samples_;
  float spacing_;
  std::vector<float> heights_;
  float lowest_ = 0;
  float highest_ = 0;
  int tiles_;                     ///< along one side
  std::vector<float> tile_tops_;  ///< lets a ray skip the tiles that it passes over
};

}  // namespace vandrel
