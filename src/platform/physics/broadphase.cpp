/*
 * Finds the fixtures that may touch a volume or a ray, using two bounding-volume trees: one for
 * fixtures carried by a body, one for the rest. Update files a fixture and Remove takes it out,
 * with its `Tree` and `Leaf` recording where it hangs. Both searches empty `found` first and sort
 * by Id, so the order of results does not depend on the shape of the trees.
 */
#include "platform/physics/broadphase.h"

#include <algorithm>

namespace vandrel::simulation {
namespace {

template <class Test>
void Collect(const btDbvtNode* node, const Test& reaches, std::vector<Fixture*>& found) {
  if (!node || !reaches(node->volume)) return;
  if (node->isinternal()) {
    // A leaf may be larger than its fixture, so the exact bounds are tested as well before it
    // counts as found.
    for (const btDbvtNode* child : node->childs) Collect(child, reaches, found);
  } else if (auto* fixture = static_cast<Fixture*>(node->data); reaches(fixture->Bounds)) {
    found.push_back(fixture);
  }
}

}  // namespace

void Broadphase::Update(Fixture& fixture) {
  constexpr double kPlay = 0.5;  // metres that a fixture may move before its leaf has to follow
  btDbvt& tree = fixture.Carrier ? bodies_ : scenery_;
  if (fixture.Tree == &tree) {
    // A copy, because the tree enlarges the volume it is given when the leaf has to follow. A
    // fixture that has gained or lost its carrier goes on below, to change trees.
    Volume volume = fixture.Bounds;
    tree.update(fixture.Leaf, volume, kPlay);
    return;
  }
  Remove(fixture);
  fixture.Tree = &tree;
  fixture.Leaf = tree.insert(fixture.Bounds, &fixture);
  ++added_since_balance_;
}

void Broadphase::Remove(Fixture& fixture) {
  if (fixture.Tree) std::exchange(fixture.Tree, nullptr)->remove(fixture.Leaf);
}

void Broadphase::Balance() {
  constexpr int kLeastAdded = 64;
  constexpr int kLeavesPairedByHand = 4;
  // With 1000 leaves, 314 additions are needed.
  if (added_since_balance_ < kLeastAdded + (scenery_.m_leaves + bodies_.m_leaves) / 4) return;
  added_since_balance_ = 0;
  scenery_.optimizeTopDown(kLeavesPairedByHand);
  bodies_.optimizeTopDown(kLeavesPairedByHand);
}

void Broadphase::FindInVolume(const Volume& volume, Among among,
                              std::vector<Fixture*>& found) const {
  const auto reaches = [&](const Volume& other) { return Intersect(volume, other); };
  found.clear();
  Collect(bodies_.m_root, reaches, found);
  if (among == Among::All) Collect(scenery_.m_root, reaches, found);
  std::ranges::sort(found, {}, &Fixture::Id);
}

void Broadphase::FindAlongRay(const Ray& ray, double radius, std::vector<Fixture*>& found) const {
  const Volume around = Swept(Volume::FromCR(ray.Origin, radius), ray.Direction * ray.Length);
  const auto reaches = [&](const Volume& other) {
    if (!Intersect(around, other)) return false;
    double enters = 0;
    double leaves = ray.Length;
    for (int axis = 0; axis < 3; ++axis) {
      // Parallel to this pair of faces; the swept box has already settled this axis.
      if (ray.Direction[axis] == 0) continue;
      const double low = (other.Mins()[axis] - radius - ray.Origin[axis]) / ray.Direction[axis];
      const double high = (other.Maxs()[axis] + radius - ray.Origin[axis]) / ray.Direction[axis];
      // Faces at 2 and 3 m and a radius of 0.5 give 1.5 to 3.5. The ray hits if the spans of all
      // axes overlap.
      enters = std::max(enters, std::min(low, high));
      leaves = std::min(leaves, std::max(low, high));
    }
    return enters <= leaves;
  };
  found.clear();
  Collect(bodies_.m_root, reaches, found);
  Collect(scenery_.m_root, reaches, found);
  std::ranges::sort(found, {}, &Fixture::Id);
}

}  // namespace vandrel::simulation
