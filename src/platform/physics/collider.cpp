/*
 * Turns a collider's fields and the scene's events into work for the simulation. Each collider
 * owns one fixture from construction on; enabling adds it to the space, disabling removes it, and
 * changes of place, parent, layer or shape only invalidate it. The shape itself is made when the
 * fixture refreshes and calls MakeShape with the object's scale, so the fields are read then and
 * not when they are set.
 */
#include "platform/physics/collider.h"

#include "platform/geometry.h"
#include "platform/physics/height_field.h"
#include "platform/physics/space.h"

namespace vandrel {

using simulation::Body;
using simulation::Fixture;
using simulation::Shape;
using simulation::Space;
using simulation::ToBullet;

namespace {

// Magnitudes are compared, so a mirrored scale of -2 counts as 2 and a radius never turns negative
// through it.
float Largest(Vec3 scale) {
  return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

// Called before a shape is built, because the makers take their data as given; MakeHullShape, for
// one, reads the first point without asking whether there is one.
void RequireData(const Collider& collider, bool has_data) {
  if (!has_data) throw std::logic_error("the collider of " + collider.Owner().Name() + " is empty");
}

}  // namespace

Collider::Collider() : fixture_(std::make_unique<Fixture>(*this)) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool is_trigger) {
  if (is_trigger == is_trigger_) return;
  if (IsRunning()) Space::Get().Release(*fixture_);
  // The flag turns between the two calls: Release still sees the fixture as its old kind,
  // Invalidate as its new one.
  is_trigger_ = is_trigger;
  if (fixture_->Carrier) fixture_->Carrier->InvalidateMass();
  if (IsRunning()) Space::Get().Invalidate(*fixture_);
}

RigidBody* Collider::AttachedBody() const {
  const Body* body = Body::Above(Owner());
  return body ? &body->Source : nullptr;
}

void Collider::Ignore(Collider& other, bool ignore) {
  // Each side lists the other, so the pair can be looked up from either. Erasing the partner first
  // keeps a repeated call from listing it twice, and empty entries are swept out along the way.
  for (const auto& pair : {std::pair(this, &other), std::pair(&other, this)}) {
    Collider* const self = pair.first;
    Collider* const partner = pair.second;
    auto& ignored = self->fixture_->Ignored;
    std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == partner; });
    if (ignore) ignored.emplace_back(partner);
    if (self->IsRunning()) Space::Get().Invalidate(*self->fixture_);
  }
}

void Collider::Reshape() {
  fixture_->NeedsShape = true;
  if (IsRunning()) Space::Get().Invalidate(*fixture_);
}

void Collider::OnEnable() { Space::Get().Add(*fixture_); }
void Collider::OnDisable() { Space::Get().Remove(*fixture_); }

void Collider::OnMoved(const Object& changed) {
  // A move of the whole body is the body's to take up.
  const Body* body = fixture_->Carrier;
  if (!body || !body->Source.Owner().IsWithin(changed)) Space::Get().Invalidate(*fixture_);
}

void Collider::OnReparented(const Object&) { Space::Get().Invalidate(*fixture_); }
void Collider::OnLayerChanged() { Space::Get().Invalidate(*fixture_); }

std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const {
  return simulation::MakeBoxShape(ToBullet(Center * scale), ToBullet(Size * scale));
}

std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
  return simulation::MakeRoundShape({ToBullet(Center * scale)}, Radius * Largest(scale));
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
  const Vec3 axis = Normalized(Axis);
  // Scale across the axis widens the radius and scale along it stretches the height. The round
  // ends take up one radius of each half, so a radius of 0.5 and a height of 2 put the end centres
  // 0.5 from the middle. When the height is less than the diameter the reach is 0, both centres
  // coincide and the capsule is a ball.
  const float radius = Radius * Largest(ProjectOnPlane(scale, axis));
  const Vec3 reach = axis * std::max(0.0f, Height / 2 * Length(axis * scale) - radius);
  return simulation::MakeRoundShape(
      {ToBullet(Center * scale - reach), ToBullet(Center * scale + reach)}, radius);
}

std::unique_ptr<Shape> HullCollider::MakeShape(Vec3 scale) const {
  RequireData(*this, !Points.empty());
  std::vector<btVector3> points;
  for (const Vec3& point : Points) points.push_back(ToBullet(point * scale));
  return simulation::MakeHullShape(points);
}

std::unique_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const {
  RequireData(*this, Geometry && !Geometry->Indices.empty());
  return simulation::MakeMeshShape(Geometry, ToBullet(scale));
}

std::unique_ptr<Shape> TerrainCollider::MakeShape(Vec3) const {
  RequireData(*this, Field != nullptr);
  return simulation::MakeTerrainShape(Field);
}

float TerrainCollider::HeightAt(Vec3 point) const {
  const Vec3 corner = Owner().Position();
  // The field measures from its corner sample, so the position is taken off before asking and its
  // height added after. Beyond the edge this gives the height of the nearest border point. Field
  // must be set.
  return corner.y + Field->HeightAt(point.x - corner.x, point.z - corner.z);
}

}  // namespace vandrel
