/*
 * Passes the game's calls on to the simulation's body and wakes it when a change could set it
 * moving. Setters store a value and mark the mass as out of date; getters that depend on colliders
 * or mass go through `Current`, which first takes up what has changed. Enabling and disabling add
 * the body to the space and take it out, and a moved object is only noted there until the next
 * refresh.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/space.h"

namespace vandrel {

using simulation::Body;
using simulation::Space;
using simulation::ToBullet;
using simulation::ToVec3;

namespace {

/// The body with every change to its object, its colliders and its mass taken up.
Body& Current(Body& body) {
  // A body that is not running is not in the space, so a refresh there would pass it by and it
  // reads its object itself.
  if (body.Source.IsRunning()) {
    Space::Get().Refresh();
  } else {
    body.ReadObject();
  }
  body.RefreshMass();
  return body;
}

/// Keeps a diverging calculation in the game from spreading through the simulation.
btVector3 Checked(Vec3 vector) {
  // One infinite or NaN component spoils the sum, so a single test covers all three. A sum that
  // overflows is refused too.
  if (!std::isfinite(vector.x + vector.y + vector.z)) {
    throw std::invalid_argument("a rigid body was given a vector that is not finite");
  }
  return ToBullet(vector);
}

}  // namespace

RigidBody::RigidBody() : body_(std::make_unique<Body>(*this)) {}
// Defined here because deleting a `Body` needs its full type, which the header only declares.
RigidBody::~RigidBody() = default;

float RigidBody::Mass() const { return static_cast<float>(body_->Settings.Mass); }

void RigidBody::SetMass(float kilograms) {
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(kilograms > 0)) throw std::invalid_argument("a rigid body needs a mass above 0");
  body_->Settings.Mass = kilograms;
  body_->InvalidateMass();
}

Vec3 RigidBody::CenterOfMass() const { return ToVec3(Current(*body_).Center()); }

void RigidBody::SetCenterOfMass(Vec3 center) {
  body_->Settings.Center = Checked(center);
  body_->InvalidateMass();
  WakeUp();
}

Vec3 RigidBody::WorldCenterOfMass() const {
  return ToVec3(Current(*body_).Solid.getCenterOfMassPosition());
}

Vec3 RigidBody::Inertia() const { return ToVec3(Current(*body_).Inertia()); }

void RigidBody::SetInertia(Vec3 inertia) {
  body_->Settings.Inertia = Checked(inertia);
  body_->InvalidateMass();
}

bool RigidBody::UsesGravity() const { return body_->UsesGravity; }

void RigidBody::SetUseGravity(bool use_gravity) {
  if (std::exchange(body_->UsesGravity, use_gravity) != use_gravity) WakeUp();
}

bool RigidBody::IsKinematic() const { return body_->IsKinematic(); }

void RigidBody::SetKinematic(bool is_kinematic) {
  if (is_kinematic == IsKinematic()) return;
  // Pending changes are taken up while the body is still in its old state.
  Current(*body_).SetKinematic(is_kinematic);
  WakeUp();
}

void RigidBody::SetConstraints(const Constraints& constraints) {
  body_->Settings.Frozen = constraints;
  body_->InvalidateMass();
  WakeUp();
}

Vec3 RigidBody::Velocity() const { return ToVec3(body_->Solid.getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) {
  // Setting the same velocity again does not wake the body, so code that does so in every frame
  // lets it sleep. A kinematic body is not woken either, but still gets the value below.
  if (!IsKinematic() && velocity != Velocity()) WakeUp();
  body_->SetVelocity(Checked(velocity));
}

Vec3 RigidBody::AngularVelocity() const { return ToVec3(body_->Solid.getAngularVelocity()); }

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (IsKinematic() || velocity == AngularVelocity()) return;
  body_->Solid.setAngularVelocity(Checked(velocity));
  WakeUp();
}

Vec3 RigidBody::VelocityAt(Vec3 point) const {
  return ToVec3(Current(*body_).VelocityAt(ToBullet(point)));
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  // A zero force returns early, as it would otherwise keep the body awake for nothing.
  if (IsKinematic() || !IsRunning() || force == kZero) return;
  Current(*body_).Push(Checked(force), mode);
  WakeUp();
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) {
  AddForce(Owner().DirectionToWorld(force), mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (IsKinematic() || !IsRunning() || torque == kZero) return;
  Current(*body_).Twist(Checked(torque), mode);
  WakeUp();
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
  AddTorque(Owner().DirectionToWorld(torque), mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
  // How much a push off the centre turns a body always depends on its inertia.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // For a mass of 2, a velocity change of 3 becomes an impulse of 6.
    force *= Mass();
    mode = mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse;
  }
  AddForce(force, mode);
  // A force of 10 along y, applied 1 m along x from the centre, gives a torque of 10 about z. A
  // push through the centre gives none.
  AddTorque(Cross(point - WorldCenterOfMass(), force), mode);
}

void RigidBody::AddExplosionForce(float strength, Vec3 origin, float radius, float lift,
                                  ForceMode mode) {
  const Vec3 away = WorldCenterOfMass() - origin;
  // This also turns away a radius of 0 or less, so the division below is sound.
  if (Length(away) >= radius) return;
  // With a radius of 10, a centre 4 m away gets 0.6 of the strength. The lift changes only the
  // direction, not the fading.
  AddForce(Normalized(away + kUp * lift) * strength * (1 - Length(away) / radius), mode);
}

// A disabled body counts as asleep, since leaving the space clears the flag.
bool RigidBody::IsSleeping() const { return !body_->IsAwake; }

void RigidBody::WakeUp() {
  // Setters may be called before the body is enabled, and the awake list must hold only bodies
  // that the space knows.
  if (IsRunning()) Space::Get().Rouse(*body_);
}

void RigidBody::OnEnable() { Space::Get().Add(*body_); }
void RigidBody::OnDisable() { Space::Get().Remove(*body_); }
void RigidBody::OnMoved(const Object&) { Space::Get().Invalidate(*body_); }

}  // namespace vandrel
