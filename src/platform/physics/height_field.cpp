/*
 * Holds the ground as a square grid of heights, two triangles to a cell, and answers in the
 * field's own space, with sample (0, 0) at x = 0 and z = 0. A ray is walked across coarse tiles
 * and then across the cells of each tile it may touch; a tile or cell is passed over when the ray
 * stays above its highest corner. Only the triangles of the cells left are tested exactly. Tile
 * tops are worked out once, in the constructor, so the heights must not change after it.
 */
#include "platform/physics/height_field.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vandrel {
namespace {

constexpr int kTileCells = 16;

/// The part of a ray between two distances from its origin.
struct Stretch {
  glm::dvec3 Origin;
  glm::dvec3 Direction;
  double From;
  double To;

  // Height changes evenly along a ray, so the lowest point is at one end: the far one when it
  // falls, else the near one.
  double LowestHeight() const { return Origin.y + Direction.y * (Direction.y < 0 ? To : From); }
};

// Points up only for corners in the order that CellTriangles gives: on a flat unit cell, (0, 0, 1)
// cross (1, 0, 1) is (0, 1, 0).
glm::dvec3 UpwardNormal(const HeightField::Triangle& corners) {
  return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

/// Cuts a stretch down to what lies over the square from 0 to `size`; false when nothing does.
bool ClipToSquare(Stretch& ray, double size) {
  for (const int axis : {0, 2}) {
    // Without movement on this axis the divisions below would be by zero; the ray is over the
    // square all along or not at all.
    if (ray.Direction[axis] == 0) {
      if (ray.Origin[axis] < 0 || ray.Origin[axis] > size) return false;
      continue;
    }
    // Going backwards, a ray meets the far side first, so the two distances are sorted before use.
    // For a size of 10, an origin of 15 and a direction of -1 they are 15 and 5, and the stretch
    // is cut to 5 to 15.
    const double first = -ray.Origin[axis] / ray.Direction[axis];
    const double second = (size - ray.Origin[axis]) / ray.Direction[axis];
    ray.From = std::max(ray.From, std::min(first, second));
    ray.To = std::min(ray.To, std::max(first, second));
  }
  return ray.From <= ray.To;
}

/// Offers `visit` each square of a grid that a stretch crosses, nearest first, until one is hit.
template <class Visit>
std::optional<HeightField::Hit> WalkGrid(Stretch ray, double side, int squares, Visit visit) {
  const glm::dvec3 start = ray.Origin + ray.Direction * ray.From;
  // A start on the far edge, or rounded past it, would fall outside the grid: with 2 squares of
  // side 16, a start at 32 gives 2 and is clamped to 1.
  glm::ivec3 square = glm::clamp(glm::floor(start / side), 0.0, squares - 1.0);
  const auto leaves_at = [&](int axis) {
    // An axis without movement is never the first to be left. A vertical ray has infinity on both,
    // so it visits one square and ends.
    if (ray.Direction[axis] == 0) return double{kInfinity};
    const double wall = (square[axis] + (ray.Direction[axis] > 0 ? 1 : 0)) * side;
    return (wall - ray.Origin[axis]) / ray.Direction[axis];
  };

  const double end = ray.To;
  while (true) {
    const int axis = leaves_at(0) < leaves_at(2) ? 0 : 2;
    // The stretch is cut to this square before the visit, so that its lowest height is judged over
    // this square alone.
    ray.To = std::min(end, leaves_at(axis));
    if (const auto hit = visit(square.x, square.z, ray)) return hit;
    square[axis] += ray.Direction[axis] > 0 ? 1 : -1;
    if (ray.To >= end || square[axis] < 0 || square[axis] >= squares) return std::nullopt;
    ray.From = ray.To;
  }
}

std::optional<HeightField::Hit> HitFromAbove(const HeightField::Triangle& corners,
                                             const glm::dvec3& origin, const glm::dvec3& direction,
                                             double length) {
  constexpr double kSeamOverlap = 1e-7;
  const glm::dvec3 normal = UpwardNormal(corners);
  const double descent = -glm::dot(direction, normal);
  // The ground is met only from above; a ray that rises through it or runs along it passes.
  if (descent <= 0) return std::nullopt;
  const double distance = glm::dot(origin - corners[0], normal) / descent;
  if (distance < 0 || distance > length) return std::nullopt;

  const glm::dvec3 point = origin + direction * distance;
  for (int i = 0; i < 3; ++i) {
    const glm::dvec3 edge = corners[(i + 1) % 3] - corners[i];
    // Seen from above, the point must lie on the inner side of each edge. The slack lets
    // neighbours overlap a little, so rounding can't let a ray slip through the seam between them.
    if (glm::cross(edge, point - corners[i]).y < -kSeamOverlap) return std::nullopt;
  }
  return HeightField::Hit{distance, normal};
}

}  // namespace

// The tile count rounds up, so a last tile may be partly filled: 17 samples make 16 cells and 1
// tile, 18 make 17 cells and 2 tiles.
HeightField::HeightField(int samples, float spacing, std::vector<float> heights)
    : samples_(samples),
      spacing_(spacing),
      heights_(std::move(heights)),
      tiles_((samples - 2) / kTileCells + 1) {
  if (samples < 2 || spacing <= 0 || std::ssize(heights_) != std::ptrdiff_t{samples} * samples) {
    throw std::invalid_argument("a height field needs a square grid of at least 2 by 2 heights");
  }
  const auto [lowest, highest] = std::ranges::minmax(heights_);
  lowest_ = lowest;
  highest_ = highest;

  tile_tops_.assign(static_cast<size_t>(tiles_) * tiles_, lowest_);
  for (int z = 0; z + 1 < samples_; ++z) {
    for (int x = 0; x + 1 < samples_; ++x) {
      // The whole division comes first and gives the tile's row: cell (20, 35) belongs to tile (1,
      // 2), at index 2 * tiles_ + 1.
      float& top = tile_tops_[z / kTileCells * tiles_ + x / kTileCells];
      top = std::max(top, CellTop(x, z));
    }
  }
}

float HeightField::HeightAt(float x, float z) const {
  const glm::dvec3 point(std::clamp(x, 0.0f, Size()), 0, std::clamp(z, 0.0f, Size()));
  const Triangle corners = TriangleAt(point.x, point.z);
  const glm::dvec3 normal = UpwardNormal(corners);
  // Solves for where the vertical line through the point meets the triangle's plane. The divisor
  // is above 0, since no triangle here stands upright.
  return static_cast<float>(glm::dot(corners[0] - point, normal) / normal.y);
}

std::optional<HeightField::Hit> HeightField::Raycast(glm::dvec3 origin, glm::dvec3 direction,
                                                     double length) const {
  Stretch whole{origin, direction, 0, length};
  if (!ClipToSquare(whole, Size())) return std::nullopt;

  const auto hit_cell = [&](int x, int z, const Stretch& ray) -> std::optional<Hit> {
    if (ray.LowestHeight() > CellTop(x, z)) return std::nullopt;
    for (const Triangle& triangle : CellTriangles(x, z)) {
      // The whole ray is tested, not the part over this cell, so the distance counts from the
      // ray's origin and a hit rounded just past the cell's border still counts.
      if (const auto hit = HitFromAbove(triangle, origin, direction, length)) return hit;
    }
    return std::nullopt;
  };
  const auto hit_tile = [&](int x, int z, const Stretch& ray) -> std::optional<Hit> {
    if (ray.LowestHeight() > tile_tops_[z * tiles_ + x]) return std::nullopt;
    // Cells are numbered across the whole field; it is the stretch, already cut to this tile, that
    // keeps the inner walk to the tile.
    return WalkGrid(ray, spacing_, samples_ - 1, hit_cell);
  };
  return WalkGrid(whole, double{spacing_} * kTileCells, tiles_, hit_tile);
}

// Adds to `triangles` without clearing it.
void HeightField::GatherTriangles(glm::dvec3 low, glm::dvec3 high,
                                  std::vector<Triangle>& triangles) const {
  // CellOf clamps to the grid, so without this a volume beyond the edge would be given border
  // cells.
  if (high.x < 0 || high.z < 0 || low.x > Size() || low.z > Size()) return;
  for (int z = CellOf(low.z); z <= CellOf(high.z); ++z) {
    for (int x = CellOf(low.x); x <= CellOf(high.x); ++x) {
      // Only ground below the volume is left out. Ground above it is kept, so a volume that has
      // sunk under the surface still finds it.
      if (CellTop(x, z) < low.y) continue;
      for (const Triangle& triangle : CellTriangles(x, z)) triangles.push_back(triangle);
    }
  }
}

int HeightField::CellOf(double metres) const {
  // There is one cell fewer than samples, so the last is samples_ - 2: with 5 samples the far
  // edge, at 4 spacings, falls in cell 3. Clamping before the cast also keeps far-off values
  // within the range of int.
  return static_cast<int>(std::clamp(metres / spacing_, 0.0, samples_ - 2.0));
}

std::array<HeightField::Triangle, 2> HeightField::CellTriangles(int x, int z) const {
  const auto corner = [&](int right, int ahead) {
    return glm::dvec3((x + right) * double{spacing_}, Sample(x + right, z + ahead),
                      (z + ahead) * double{spacing_});
  };
  // Both halves share the diagonal from (0, 0) to (1, 1), and TriangleAt relies on this split and
  // order.
  return {Triangle{corner(0, 0), corner(0, 1), corner(1, 1)},
          Triangle{corner(0, 0), corner(1, 1), corner(1, 0)}};
}

HeightField::Triangle HeightField::TriangleAt(double x, double z) const {
  const auto halves = CellTriangles(CellOf(x), CellOf(z));
  const glm::dvec3& corner = halves[0][0];
  // Further along x than z from the corner means the second half: (0.7, 0.2) takes it, (0.2, 0.7)
  // the first. On the diagonal both give the same height.
  return halves[x - corner.x > z - corner.z ? 1 : 0];
}

float HeightField::CellTop(int x, int z) const {
  // A flat triangle is highest at a corner, so the highest of the four bounds both halves.
  return std::max(std::max(Sample(x, z), Sample(x + 1, z)),
                  std::max(Sample(x, z + 1), Sample(x + 1, z + 1)));
}

}  // namespace vandrel
