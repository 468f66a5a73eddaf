/*
 * Collides a triangle mesh through a Bullet bounding-volume tree. The tree is built once in the
 * mesh's own space, with the scale baked into the vertices; Place only stores a pose, so moving
 * the shape costs no rebuild. Gather and Raycast take the query into that space, search the tree,
 * and bring what they find back into the world.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/geometry.h"
#include "platform/physics/shape.h"

namespace vandrel::simulation {
namespace {

class PieceGatherer final : public btTriangleCallback {
 public:
  PieceGatherer(const btTransform& pose, std::vector<Piece>& pieces)
      : pose_(pose), pieces_(pieces) {}

  void processTriangle(btVector3* corners, int, int) override {
    // A triangle without area has no direction to face, so it gives no piece.
    if ((corners[1] - corners[0]).cross(corners[2] - corners[0]).fuzzyZero()) return;
    pieces_.emplace_back(std::array{pose_ * corners[0], pose_ * corners[1], pose_ * corners[2]},
                         Piece::Sides::Both);
  }

 private:
  const btTransform& pose_;
  std::vector<Piece>& pieces_;
};

struct NearestTriangle final : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;

  // Bullet takes the returned fraction as the new limit and reports only nearer triangles from
  // then on, so the last one stored is the nearest.
  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangle) override {
    Normal = normal;
    Triangle = triangle;
    return fraction;
  }

  btVector3 Normal = kZeroVector;
  int Triangle = -1;
};

std::vector<btVector3> ScaledPositions(const Mesh& mesh, const btVector3& scale) {
  std::vector<btVector3> positions;
  positions.reserve(mesh.Vertices.size());
  for (const auto& vertex : mesh.Vertices) positions.push_back(ToBullet(vertex.Position) * scale);
  return positions;
}

class MeshShape final : public Shape {
 public:
  // Members point into earlier ones: triangles_ into indices_ and positions_, tree_ into
  // triangles_. So their declared order matters, neither vector may be resized, and the mesh needs
  // at least one vertex for front().
  MeshShape(std::shared_ptr<const Mesh> mesh, const btVector3& scale)
      : mesh_(std::move(mesh)),
        positions_(ScaledPositions(*mesh_, scale)),
        indices_(mesh_->Indices.begin(), mesh_->Indices.end()),
        triangles_(static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
                   static_cast<int>(positions_.size()), positions_.front(), sizeof(btVector3)),
        tree_(&triangles_, /*useQuantizedAabbCompression=*/true) {}

  void Place(const btTransform& pose) override { pose_ = pose; }

  Volume LocalBounds() const override {
    constexpr double kThickness = 0.001;  // so that a flat mesh still has a volume to find
    return Grown(Volume::FromMM(tree_.getLocalAabbMin(), tree_.getLocalAabbMax()), kThickness);
  }

  void Gather(const Volume& volume, std::vector<Piece>& pieces) const override {
    const Volume local = Transformed(volume, pose_.inverse());
    PieceGatherer gatherer(pose_, pieces);
    // The tree picks triangles by their boxes, so the pieces may include some that miss the
    // volume.
    tree_.processAllTriangles(&gatherer, local.Mins(), local.Maxs());
  }

  std::optional<ShapeHit> Raycast(const Ray& ray) const override {
    const btVector3 from = pose_.invXform(ray.Origin);
    const btVector3 to = pose_.invXform(ray.Origin + ray.Direction * ray.Length);
    NearestTriangle nearest(from, to);
    tree_.performRaycast(&nearest, from, to);
    if (nearest.Triangle < 0) return std::nullopt;

    // The point stays in mesh space here because UvAt compares it with positions_. The fraction
    // holds in both spaces: 0.25 of a 40 m ray is 10 m.
    const btVector3 point = from.lerp(to, nearest.m_hitFraction);
    return ShapeHit{
        {pose_ * point, pose_.getBasis() * nearest.Normal, nearest.m_hitFraction * ray.Length},
        UvAt(nearest.Triangle, point)};
  }

 private:
  Vec2 UvAt(int triangle, const btVector3& point) const {
    const auto corner = [&](int i) { return indices_[triangle * 3 + i % 3]; };
    glm::dvec2 sum(0);
    double whole_area = 0;
    // The area opposite each corner is its weight; the cross product gives twice that area, which
    // cancels in the division. At corner 0 the other two areas are 0, so its own Uv comes out.
    for (int i = 0; i < 3; ++i) {
      const double area =
          (positions_[corner(i + 1)] - point).cross(positions_[corner(i + 2)] - point).length();
      sum += glm::dvec2(mesh_->Vertices[corner(i)].Uv) * area;
      whole_area += area;
    }
    return sum / whole_area;
  }

  std::shared_ptr<const Mesh> mesh_;
  std::vector<btVector3> positions_;
  std::vector<int> indices_;
  btTriangleIndexVertexArray triangles_;
  mutable btBvhTriangleMeshShape tree_;  ///< its ray test is not marked const
  btTransform pose_ = btTransform::getIdentity();
};

}  // namespace

std::unique_ptr<Shape> MakeMeshShape(std::shared_ptr<const Mesh> mesh, const btVector3& scale) {
  return std::make_unique<MeshShape>(std::move(mesh), scale);
}

}  // namespace vandrel::simulation
