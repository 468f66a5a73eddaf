/*
 * Builds boxes, round shapes and hulls as one kind of shape: points, with or without flat faces,
 * rounded by a radius. A maker fills a Convex, the constructor adds a normal for each face, and
 * Place writes the moved copy from which pieces and ray hits are taken. Bounds and middle come
 * from the unmoved copy, so they don't depend on where the shape stands. Place must therefore run
 * before the first query in the world.
 */
#include <algorithm>
#include <numeric>

#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/shape.h"

namespace vandrel::simulation {
namespace {

/// Flat-sided shapes are rounded by this many metres, which keeps the direction between two
/// touching ones well defined.
constexpr double kSkin = 0.005;

class ConvexShape final : public Shape {
 public:
  // The normals are added before the copy is made, so placed_ has room for all of them and Place
  // can write over its points and normals without resizing.
  explicit ConvexShape(Convex convex) : local_(std::move(convex)) {
    for (const Face& face : Piece(local_).Faces()) local_.Normals.push_back(NormalOf(face));
    placed_ = local_;
  }

  // Each placing starts from local_, not from the last placing, so rounding errors don't build up.
  // Normals are turned but not shifted.
  void Place(const btTransform& pose) override {
    std::ranges::transform(local_.Points, placed_.Points.begin(), pose);
    std::ranges::transform(local_.Normals, placed_.Normals.begin(),
                           [&](const btVector3& normal) { return pose.getBasis() * normal; });
  }

  Volume LocalBounds() const override {
    return Grown(Volume::FromPoints(local_.Points.data(), static_cast<int>(local_.Points.size())),
                 local_.Radius);
  }

  // The plain average of the points, not a centre of volume: exact for a box or a ball, but drawn
  // towards the side of a hull where points crowd. It needs at least one point.
  btVector3 LocalMiddle() const override {
    return std::accumulate(local_.Points.begin(), local_.Points.end(), kZeroVector) /
           static_cast<double>(local_.Points.size());
  }

  void Gather(const Volume&, std::vector<Piece>& pieces) const override {
    pieces.emplace_back(placed_);
  }

  std::optional<ShapeHit> Raycast(const Ray& ray) const override {
    return Piece(placed_).IsRound() ? HitRound(ray) : HitFaces(ray);
  }

  std::optional<Piece> AsPiece() const override { return Piece(placed_); }

 private:
  // Sums the cross products of a fan of triangles around the first corner, so slivers weigh
  // little. Corners must run counterclockwise seen from outside for the normal to point out: face
  // {0, 4, 6, 2} of a box gives a sum along -x, the side on which it lies.
  btVector3 NormalOf(const Face& face) const {
    const btVector3& first = local_.Points[face.front()];
    btVector3 area = kZeroVector;
    for (size_t i = 2; i < face.size(); ++i) {
      area += (local_.Points[face[i - 1]] - first).cross(local_.Points[face[i]] - first);
    }
    return area.safeNormalize();
  }

  std::optional<ShapeHit> HitRound(const Ray& ray) const {
    // The ray is treated as a lone point swept along its length, so the sweep between pieces
    // serves here too.
    const Convex tip{.Points = {ray.Origin}};
    const auto hit = Sweep(Piece(tip), {kZeroVector, ray.Direction * ray.Length}, Piece(placed_));
    if (!hit) return std::nullopt;
    return ShapeHit{*hit};
  }

  // The solid is what lies behind every face. A ray enters at the last plane it crosses inwards
  // and leaves at the first it crosses outwards. With faces at 2 and 3 on an axis, a ray from 0
  // enters at 2 and leaves at 3, a hit at 2.
  std::optional<ShapeHit> HitFaces(const Ray& ray) const {
    const Piece piece(placed_);
    const btVector3* entered = nullptr;
    double enters_at = 0;
    double leaves_at = ray.Length;
    for (size_t face = 0; face < piece.Faces().size(); ++face) {
      const double height = piece.HeightAbove(face, ray.Origin);
      const double descent = -ray.Direction.dot(placed_.Normals[face]);
      // Outside this face and not descending towards it, the ray can't get in.
      if (descent <= 0 && height > 0) return std::nullopt;
      if (descent < 0) leaves_at = std::min(leaves_at, height / descent);
      // From inside, each such distance is negative, so no face is entered and the ray reports no
      // hit.
      if (descent > 0 && height / descent >= enters_at) {
        enters_at = height / descent;
        entered = &placed_.Normals[face];
      }
    }
    if (!entered || enters_at > leaves_at) return std::nullopt;
    return ShapeHit{{ray.Origin + ray.Direction * enters_at, *entered, enters_at}};
  }

  Convex local_;
  Convex placed_;
};

}  // namespace

std::unique_ptr<Shape> MakeBoxShape(const btVector3& center, const btVector3& size) {
  // The skin is taken off here because the radius puts it back: a side of 1 has its corners at
  // 0.495 and still reaches 0.5. Thin sides keep a half size of 0.0005, so that no face collapses
  // and loses its normal.
  btVector3 half = size.absolute() / 2 - btVector3(kSkin, kSkin, kSkin);
  half.setMax(btVector3(kSkin, kSkin, kSkin) / 10);
  // Every box has the same faces, so all of them share one list.
  static const auto kFaces = std::make_shared<const std::vector<Face>>(std::vector<Face>{
      {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}});
  Convex box{.Faces = kFaces, .Radius = kSkin};
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index choose the side on x, y and z, and the face lists rely on this
    // numbering: corner 6 is at -x, +y, +z.
    box.Points.push_back(center + half * btVector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
  }
  return std::make_unique<ConvexShape>(std::move(box));
}

std::unique_ptr<Shape> MakeRoundShape(std::vector<btVector3> points, double radius) {
  return std::make_unique<ConvexShape>(Convex{.Points = std::move(points), .Radius = radius});
}

std::unique_ptr<Shape> MakeHullShape(std::span<const btVector3> points) {
  btConvexHullComputer computer;
  computer.compute(&points.front().x(), sizeof(btVector3), static_cast<int>(points.size()), 0, 0);

  // Unlike a box's, these points are not drawn in, so the shape reaches the skin's width beyond
  // them.
  Convex hull{.Radius = kSkin};
  for (int i = 0; i < computer.vertices.size(); ++i) {
    // Points are stored in the computer's vertex order, so the vertex numbers read from its edges
    // below serve directly as indices into them.
    hull.Points.push_back(points[computer.original_vertex_index[i]]);
  }
  std::vector<Face> faces;
  for (int i = 0; i < computer.faces.size(); ++i) {
    Face& face = faces.emplace_back();
    const auto* const first = &computer.edges[computer.faces[i]];
    const auto* edge = first;
    do {
      face.push_back(edge->getSourceVertex());
      edge = edge->getNextEdgeOfFace();
    } while (edge != first);
  }
  // The faces of a flat or empty hull enclose nothing, so it counts as a round shape.
  if (faces.size() >= 4) hull.Faces = std::make_shared<const std::vector<Face>>(std::move(faces));
  return std::make_unique<ConvexShape>(std::move(hull));
}

}  // namespace vandrel::simulation
