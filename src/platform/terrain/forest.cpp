/*
 * Groups a terrain's trees into stands, the squares of a grid, once at the start. For each view
 * Submit picks the stands that are near enough and either seen or touching the shadows, and
 * SubmitStand draws each tree as a mesh, as a picture or not at all. A tree's place in its stand's
 * shuffled list decides how soon it goes with distance, so that order has to stay the same between
 * frames.
 */
#include "platform/terrain/forest.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/draw_queue.h"
#include "platform/terrain/ground.h"

namespace vandrel {
namespace {

constexpr int kStandsToASide = 48;

/// A tree is a mesh while its radius covers this many pixels for each one of coarseness.
constexpr float kMeshPixels = 13;

/// Beyond this share of the tree distance, ever fewer and larger trees stand in for the rest.
constexpr float kThinningStart = 0.4f;

}  // namespace

Forest::Forest(const Landscape& land)
    : land_(land), pictures_(land.TreeShapes), stands_(size_t{kStandsToASide} * kStandsToASide) {
  Random random(1);
  for (const Tree& tree : land.Trees) {
    const Vec2 share = Vec2(tree.Position.x, tree.Position.z) / land.Heights->Size();
    // A tree on the far edge has a share of 1 and would land in square 48; the clamp puts it in
    // 47.
    const Int2 square = glm::clamp(Int2(share * float{kStandsToASide}), 0, kStandsToASide - 1);
    Stand& stand = stands_[square.y * kStandsToASide + square.x];
    const TreePictures::Ball ball = pictures_.BallOf(tree);
    stand.Extent.Add({ball.Center - ball.Radius, ball.Center + ball.Radius});
    stand.Trees.push_back(tree);
    // Swapping each newcomer with a random place, its own included, shuffles the list as it grows.
    std::swap(stand.Trees.back(), stand.Trees[random.Below(static_cast<int>(stand.Trees.size()))]);
  }
  // From here on a stand's index no longer tells its square. No stand is empty, which the division
  // by the count in SubmitStand relies on.
  std::erase_if(stands_, [](const Stand& stand) { return stand.Trees.empty(); });
  for (Stand& stand : stands_) stand.Trees.shrink_to_fit();  // they were pushed one by one
}

void Forest::Submit(DrawQueue& queue, Vec3 origin, const TerrainDetail& detail) {
  std::vector<std::pair<float, const Stand*>> near_first;
  for (const Stand& stand : stands_) {
    const Bounds bounds = Moved(stand.Extent, origin);
    const float distance = queue.Sight().DistanceTo(bounds);
    if (distance < detail.TreeDistance &&
        (queue.Sight().Sees(bounds) || (queue.Shadows() && queue.Shadows()->Touches(bounds)))) {
      near_first.emplace_back(distance, &stand);
    }
  }
  std::ranges::stable_sort(near_first, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [distance, stand] : near_first) SubmitStand(queue, *stand, origin, detail);
}

void Forest::SubmitStand(DrawQueue& queue, const Stand& stand, Vec3 origin,
                         const TerrainDetail& detail) {
  const View& view = queue.Sight();
  // In perspective, a radius r at distance d covers r / (d * PixelSizeAt(1)) pixels. With a pixel
  // size of 0.001 and a coarseness of 1 this gives about 77, so a tree of radius 4 is a mesh up to
  // about 308.
  const float mesh_reach_per_radius =
      1 / (kMeshPixels * Coarseness(detail, view) * view.PixelSizeAt(1));
  const float rank_step = 1.0f / static_cast<float>(stand.Trees.size());

  const Bounds bounds = Moved(stand.Extent, origin);
  const float nearest = view.DistanceTo(bounds);
  queue.BeginQuads(pictures_.Surface(), bounds);

  float rank = 0;  // 0 to 1: the higher, the sooner a tree goes
  for (const Tree& tree : stand.Trees) {
    rank += rank_step;
    const float last_seen = Lerp(1, kThinningStart, std::sqrt(rank));
    // last_seen falls along the list towards 0.4, being 0.7 at rank 0.25, so once one tree is out
    // of reach at the stand's nearest point, the rest are too.
    if (last_seen * detail.TreeDistance < nearest) break;

    TreePictures::Ball ball = pictures_.BallOf(tree);
    ball.Center += origin;
    const float distance = Distance(ball.Center, view.Eye);
    const float mesh_reach =
        std::max(detail.TreeBillboardDistance, ball.Radius * mesh_reach_per_radius);
    // The rank spreads the change from mesh to picture over the cross-fade length, so that a stand
    // does not switch all at once.
    if (distance < mesh_reach + rank * detail.TreeCrossFadeLength) {
      AddMesh(queue, tree, origin);
      continue;
    }

    // Each tree grows out of the ground at a distance of its own, so no edge of the woods shows.
    const float far = distance / detail.TreeDistance;
    const float growth = InverseLerp(last_seen, last_seen - 0.08f, far) *
                         Lerp(1, 1.5f, InverseLerp(kThinningStart, 1, far));
    if (growth <= 0 || !view.Sees({ball.Center - ball.Radius, ball.Center + ball.Radius})) continue;
    // Scales the centre's height above the foot, so that a tree shrinks towards the ground and
    // does not float.
    ball.Center.y += (growth - 1) * (ball.Center.y - origin.y - tree.Position.y);
    ball.Radius *= growth;
    queue.AddQuad(pictures_.QuadFor(tree, ball, view));
  }
}

void Forest::AddMesh(DrawQueue& queue, const Tree& tree, Vec3 origin) const {
  // Transforms apply from right to left: the tree is scaled, turned, then moved into place.
  const Mat4 placed =
      glm::rotate(glm::translate(Mat4(1), origin + tree.Position), Radians(tree.Heading), kUp);
  const TreePictures::Ball ball = pictures_.BallOf(tree);
  const Vec3 centre = origin + ball.Center;
  queue.AddMesh(land_.TreeShapes[tree.Kind], mesh_surface_, glm::scale(placed, Vec3(tree.Scale)),
                {centre - ball.Radius, centre + ball.Radius}, true, tree.Tint);
}

}  // namespace vandrel
