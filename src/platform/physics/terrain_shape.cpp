/*
 * Lets a shared height field act as a collision shape at any pose. The field knows only its own
 * unposed frame, so each query is taken into that frame by the inverse pose, and the triangles or
 * normal found there are turned back to the world.
 */
#include "platform/physics/height_field.h"
#include "platform/physics/shape.h"

namespace vandrel::simulation {
namespace {

class TerrainShape final : public Shape {
 public:
  explicit TerrainShape(std::shared_ptr<const HeightField> field) : field_(std::move(field)) {}

  void Place(const btTransform& pose) override { pose_ = pose; }

  Volume LocalBounds() const override {
    return Volume::FromMM({0, field_->Lowest(), 0},
                          {field_->Size(), field_->Highest(), field_->Size()});
  }

  void Gather(const Volume& volume, std::vector<Piece>& pieces) const override {
    const Volume local = Transformed(volume, pose_.inverse());
    // The list belongs to the shape and is refilled by each call, so two threads must not gather
    // from one shape at once.
    triangles_.clear();
    field_->GatherTriangles(ToPrecise(local.Mins()), ToPrecise(local.Maxs()), triangles_);
    for (const auto& [a, b, c] : triangles_) {
      pieces.emplace_back(std::array{pose_ * ToBullet(a), pose_ * ToBullet(b), pose_ * ToBullet(c)},
                          Piece::Sides::UpperOnly);
    }
  }

  std::optional<ShapeHit> Raycast(const Ray& ray) const override {
    // A vector times the basis is turned by its transpose, which undoes a rotation. Lengths stay
    // as they are, so the distance found in the field also holds along the world ray.
    const auto hit = field_->Raycast(ToPrecise(pose_.invXform(ray.Origin)),
                                     ToPrecise(ray.Direction * pose_.getBasis()), ray.Length);
    if (!hit) return std::nullopt;
    return ShapeHit{{ray.Origin + ray.Direction * hit->Distance,
                     pose_.getBasis() * ToBullet(hit->Normal), hit->Distance}};
  }

 private:
  std::shared_ptr<const HeightField> field_;
  btTransform pose_ = btTransform::getIdentity();
  mutable std::vector<HeightField::Triangle> triangles_;  ///< kept for its capacity
};

}  // namespace

std::unique_ptr<Shape> MakeTerrainShape(std::shared_ptr<const HeightField> field) {
  return std::make_unique<TerrainShape>(std::move(field));
}

}  // namespace vandrel::simulation
