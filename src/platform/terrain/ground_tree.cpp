/*
 * Measures once, for each square of the field, how far two triangles would miss its heights, then
 * for each view picks large squares whose miss is tolerable. The constructor fills the levels from
 * the finest up, and Cut walks them from the top down, marking in in_use_ where it splits. Outline
 * reads those marks, so it fits only the patches of the latest Cut.
 */
#include "platform/terrain/ground_tree.h"

#include <bit>

namespace vandrel {
namespace {

/// A patch is tested at no more samples than this along a side; its children see to the rest.
constexpr int kTestsToASide = 8;

// In order round the square, as Outline joins each to the next.
constexpr Int2 kQuarters[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

GroundPatch Quarter(const GroundPatch& patch, Int2 which) {
  return {patch.Corner + which * (patch.Cells() / 2), patch.Level - 1};
}

}  // namespace

GroundTree::GroundTree(const HeightField& field, float floor)
    : field_(field),
      floor_(floor),
      top_level_(std::countr_zero(static_cast<unsigned>(field.Samples() - 1))),
      levels_(top_level_ + 1) {
  // Small squares come first, because Measure reads the nodes of a patch's children from the level
  // below.
  for (int level = 1; level <= top_level_; ++level) {
    const int count = 1 << (top_level_ - level);
    levels_[level].reserve(static_cast<size_t>(count) * count);
    for (int z = 0; z < count; ++z) {
      for (int x = 0; x < count; ++x)
        levels_[level].push_back(Measure({Int2(x, z) << level, level}));
    }
  }
}

GroundTree::Node GroundTree::Measure(const GroundPatch& patch) const {
  Node node;
  for (const Int2 which : kQuarters) {
    const Node child = NodeOf(Quarter(patch, which));
    // An error is never less than a child's, so a patch that passes in Descend hides no worse miss
    // found further down.
    node = {std::max(node.Error, child.Error), std::min(node.Lowest, child.Lowest),
            std::max(node.Highest, child.Highest)};
  }

  const int cells = patch.Cells();
  const auto height = [&](int x, int z) {
    return field_.Sample(patch.Corner.x + x, patch.Corner.y + z);
  };
  const float first = height(0, 0), last = height(cells, cells);
  const int stride = std::max(cells / kTestsToASide, 1);
  for (int z = 0; z <= cells; z += stride) {
    for (int x = 0; x <= cells; x += stride) {
      const float between = x > z ? height(cells, 0) : height(0, cells);
      // The two triangles share the diagonal from first to last, and between is the third corner
      // on the sample's side. With 4 cells and corners of 0, 4 and 8, the sample (3, 1) is drawn
      // at (4 * 3 + 4 * 1) / 4 = 4.
      const float drawn =
          first + ((between - first) * std::max(x, z) + (last - between) * std::min(x, z)) / cells;
      // What lies below the floor counts for nothing.
      const float too_high = std::max(drawn, floor_) - std::max(height(x, z), floor_);
      node.Error = std::max({node.Error, too_high * kWeightOfTooHigh, -too_high});
    }
  }
  return node;
}

GroundTree::Node GroundTree::NodeOf(const GroundPatch& patch) const {
  if (patch.Level > 0) {
    const Int2 at = patch.Corner >> patch.Level;
    return levels_[patch.Level][(at.y << (top_level_ - patch.Level)) + at.x];
  }
  Node cell;
  for (const Int2 which : kQuarters) {
    const float height = field_.Sample(patch.Corner.x + which.x, patch.Corner.y + which.y);
    cell = {0, std::min(cell.Lowest, height), std::max(cell.Highest, height)};
  }
  return cell;
}

Bounds GroundTree::BoundsOf(const GroundPatch& patch) const {
  return BoundsOf(patch, NodeOf(patch));
}

Bounds GroundTree::BoundsOf(const GroundPatch& patch, const Node& node) const {
  const Vec2 from = Vec2(patch.Corner) * field_.Spacing();
  const Vec2 to = Vec2(patch.Corner + patch.Cells()) * field_.Spacing();
  return {{from.x, node.Lowest, from.y}, {to.x, node.Highest, to.y}};
}

const std::vector<GroundPatch>& GroundTree::Cut(
    Vec3 eye, const std::function<float(const Bounds&)>& tolerance) {
  patches_.clear();
  in_use_.assign(static_cast<size_t>(field_.Samples()) * field_.Samples(), false);
  Descend({{0, 0}, top_level_}, eye, tolerance);
  return patches_;
}

void GroundTree::Descend(const GroundPatch& patch, Vec3 eye,
                         const std::function<float(const Bounds&)>& tolerance) {
  const Node node = NodeOf(patch);
  const Bounds bounds = BoundsOf(patch, node);
  if (bounds.Max.y < floor_) return;
  const float allowed = tolerance(bounds);
  if (allowed < 0) return;
  // A single cell has an error of 0, so the descent ends there at the latest.
  if (patch.Level <= kBlockLevel && node.Error <= allowed) {
    return patches_.push_back(patch);
  }

  const int half = patch.Cells() / 2;
  for (const Int2 edge_middle : {Int2(1, 0), Int2(0, 1), Int2(2, 1), Int2(1, 2)}) {
    in_use_[IndexOf(patch.Corner + edge_middle * half)] = true;
  }
  const Int2 nearest(eye.x > bounds.Center().x, eye.z > bounds.Center().z);
  // Flipping the bits of the nearest quarter puts the opposite one last: an eye past the centre in
  // x alone gives (1, 0), (1, 1), (0, 0), (0, 1).
  for (const Int2 away : {Int2(0, 0), Int2(0, 1), Int2(1, 0), Int2(1, 1)}) {
    Descend(Quarter(patch, nearest ^ away), eye, tolerance);
  }
}

void GroundTree::Outline(const GroundPatch& patch, std::vector<Int2>& samples) const {
  samples.clear();
  for (int side = 0; side < 4; ++side) {
    AddEdge(patch.Corner + kQuarters[side] * patch.Cells(),
            patch.Corner + kQuarters[(side + 1) % 4] * patch.Cells(), samples);
  }
}

void GroundTree::AddEdge(Int2 from, Int2 to, std::vector<Int2>& samples) const {
  const Int2 middle = (from + to) / 2;
  // Each stretch adds only its start, as the next one adds its end. An unmarked middle ends the
  // search, since no neighbour splits finer without first marking it. Between adjacent samples the
  // halving rounds to one of the ends.
  if (middle == from || middle == to || !in_use_[IndexOf(middle)]) return samples.push_back(from);
  AddEdge(from, middle, samples);
  AddEdge(middle, to, samples);
}

}  // namespace vandrel
