#pragma once

#include <functional>
#include <vector>

#include "platform/physics/height_field.h"

namespace vandrel {

/// A square of a height field's cells, 2^Level to a side.
struct GroundPatch {
  Int2 Corner;
  int Level;

  int Cells() const { return 1 << Level; }
};

/// A quadtree over a height field that cuts the ground, afresh for each view, into patches no finer
/// than they need to be: a level plain is a few triangles however near it is.
class GroundTree {
 public:
  /// Detail below `floor` is of no interest.
  GroundTree(const HeightField& field, float floor);

  /// Picks the patches in sight, near ones first. All is in the field's space. `tolerance` gives
  /// the metres by which the ground may be off within a box, or a negative number to leave it out.
  const std::vector<GroundPatch>& Cut(Vec3 eye,
                                      const std::function<float(const Bounds&)>& tolerance);

  /// The samples round a patch of the last cut, clockwise from its corner: its own four, and those
  /// at which finer neighbours meet it. Drawn through all of them, it leaves no crack.
  void Outline(const GroundPatch& patch, std::vector<Int2>& samples) const;

  Bounds BoundsOf(const GroundPatch& patch) const;

  int TopLevel() const { return top_level_; }

  /// Ground drawn too high swallows the roads on it, so it may only be off by so much less.
  static constexpr float kWeightOfTooHigh = 2;

  /// No patch is larger than this, so each lies within one block of this level.
  static constexpr int kBlockLevel = 5;

 private:
  struct Node {
    float Error = 0;  ///< metres by which two triangles miss the true ground
    float Lowest = kInfinity;
    float Highest = -kInfinity;
  };

  Node Measure(const GroundPatch& patch) const;
  Node NodeOf(const GroundPatch& patch) const;
  Bounds BoundsOf(const GroundPatch& patch, const Node& node) const;
  void Descend(const GroundPatch& patch, Vec3 eye,
               const std::function<float(const Bounds&)>& tolerance);
  void AddEdge(Int2 from, Int2 to, std::vector<Int2>& samples) const;
  size_t IndexOf(Int2 sample) const { return sample.y * field_.Samples() + sample.x; }

  const HeightField& field_;
  float floor_;
  int top_level_;
  std::vector<std::vector<Node>> levels_;  ///< level 0, of single cells, is left empty
  std::vector<GroundPatch> patches_;
  std::vector<bool> in_use_;  ///< for each sample, whether the cut has a corner there
};

}  // namespace vandrel
