/*
 * Couples a game object's pose to a Bullet body for the length of a step. `frame_` is the pose of
 * the object, while `Solid` stands at the centre of mass, and SetFrame and Rewind keep the two in
 * line. BeginStep feeds in gathered forces, or measures a kinematic body's motion; after the
 * solver has run, PlanTravel turns the solved velocity into `Travel`, Advance applies it and
 * HasSettled decides about sleep. Mass is worked out lazily: changes only mark it stale until
 * RefreshMass.
 */
#include "platform/physics/body.h"

#include <algorithm>

#include <LinearMath/btTransformUtil.h>

#include "platform/physics/fixture.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel.h"

namespace vandrel::simulation {
namespace {

/// Metres in one step. A kinematic body that went farther has jumped, and has no velocity.
constexpr double kLongestGlide = 10;

// A body sleeps once it has only trembled on the spot for a while.
constexpr double kStillSpeed = 0.1;       ///< m/s
constexpr double kStillSpin = 0.5;        ///< rad/s
constexpr double kStillDrift = 0.01;      ///< metres
constexpr double kStillTurn = 0.02;       ///< radians
constexpr double kSecondsToSettle = 0.9;  ///< longer than a rope lingers at the end of a swing

/// 0 for a frozen axis and 1 for a free one.
btVector3 Freedom(glm::bvec3 frozen) { return ToBullet(glm::dvec3(glm::not_(frozen))); }

/// Treats a body as the boxes around its solid colliders, all of one density.
struct MassSpread {
  explicit MassSpread(std::span<Fixture* const> fixtures) {
    for (const Fixture* fixture : fixtures) {
      if (!fixture->IsSolid()) continue;
      const btVector3 middle = fixture->MiddleOnBody();
      const btVector3 size = fixture->SizeOnBody();
      const double volume = size.x() * size.y() * size.z();
      volume_ += volume;
      sum_ += middle * volume;
      // Per unit of mass, a box has a mean square of size²/12 along each axis about its own
      // middle; its distance from the body's origin adds middle².
      sum_of_squares_ += (middle * middle + size * size / 12) * volume;
    }
  }

  btVector3 Center() const { return volume_ > 0 ? sum_ / volume_ : kZeroVector; }

  /// For one kilogram. Without colliders, that of a metre cube.
  btVector3 InertiaAbout(const btVector3& point) const {
    if (volume_ <= 0) return btVector3(1, 1, 1) / 6;
    // Shifts the mean squares from the origin to `point`: the mean of (x - p)² is that of x², less
    // 2p times the mean of x, plus p². A centred box of 2 x 1 x 1 m has 1/3, 1/12 and 1/12, hence
    // an inertia of 1/6 about x and 5/12 about y and z.
    const btVector3 s = sum_of_squares_ / volume_ - 2 * point * Center() + point * point;
    return {s.y() + s.z(), s.x() + s.z(), s.x() + s.y()};
  }

 private:
  double volume_ = 0;
  btVector3 sum_ = kZeroVector;
  btVector3 sum_of_squares_ = kZeroVector;
};

}  // namespace

Body::Body(RigidBody& source) : Source(source), Solid(1, nullptr, nullptr, btVector3(1, 1, 1)) {
  Solid.setFlags(0);  // no gyroscopic torque: the vehicles' handling is designed without it
}

Body* Body::Above(const Object& object) {
  for (const Object* link = &object; link; link = link->Parent()) {
    if (const auto* body = link->Get<RigidBody>(); body && body->IsRunning()) return &Of(*body);
  }
  return nullptr;
}

// Climbs from the descendant to the body's owner, putting each parent's offset in front. The
// object must be the owner, which gives the identity, or lie below it, or the climb would never
// meet its end. A btTransform holds no scale, so scale goes into the positions.
btTransform Body::OffsetOf(const Object& descendant) const {
  btTransform offset = btTransform::getIdentity();
  for (const Object* link = &descendant; link != &Source.Owner(); link = link->Parent()) {
    offset =
        ToBullet(Pose{link->LocalPosition() * link->Parent()->Scale(), link->LocalRotation()}) *
        offset;
  }
  return offset;
}

bool Body::ReadObject() {
  const Object& object = Source.Owner();
  btTransform frame = ToBullet(object.WorldPose());
  // A body that was only turned keeps the digits that its object cannot hold.
  if (std::exchange(object_position_, object.Position()) == object.Position()) {
    frame.setOrigin(frame_.getOrigin());
  }
  SetFrame(frame);
  return std::exchange(object_scale_, object.Scale()) != object.Scale();
}

void Body::WriteObject() {
  Object& object = Source.Owner();
  object.SetPose({ToVec3(frame_.getOrigin()), ToQuat(frame_.getRotation())});
  // Read back from the object, not taken from `frame_`, so that ReadObject compares like with like
  // and does not mistake rounding for a move.
  object_position_ = object.Position();
}

// Each change of `frame_` goes through here, so that the revision, the solver's body and the
// fixtures follow together.
void Body::SetFrame(const btTransform& frame) {
  frame_ = frame;
  ++revision_;
  Rewind(false);
  for (Fixture* fixture : Fixtures) fixture->Place(frame_);
}

Volume Body::Bounds() const {
  // Starts from a point, so a body without fixtures still has bounds.
  Volume bounds = Volume::FromCR(frame_.getOrigin(), 0);
  for (const Fixture* fixture : Fixtures) Merge(bounds, fixture->Bounds, bounds);
  return bounds;
}

// The centre has to come first, since the inertia is taken about it. An inertia set by the game is
// used as it is, not multiplied by the mass. The closing Rewind moves `Solid` to the new centre.
void Body::RefreshMass() {
  if (!std::exchange(is_mass_stale_, false)) return;
  const MassSpread spread(Fixtures);
  center_ = Settings.Center.value_or(spread.Center());
  inertia_ = Settings.Inertia.value_or(spread.InertiaAbout(center_) * Settings.Mass);

  // Bullet takes a mass or an inertia of 0 as immovable.
  Solid.setMassProps(
      is_kinematic_ ? 0 : Settings.Mass,
      is_kinematic_ ? kZeroVector : inertia_ * Freedom(Settings.Frozen.FreezeRotation));
  // Must follow setMassProps, which marks a body of mass 0 as static; this replaces that flag with
  // the kinematic one.
  Solid.setCollisionFlags(is_kinematic_ ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  Solid.setLinearFactor(Freedom(Settings.Frozen.FreezePosition));
  Rewind(false);
}

// A velocity set while the body was kinematic has waited in `release_velocity_` and takes effect
// here. Forces gathered before the switch are dropped. The new mass applies from the next
// RefreshMass.
void Body::SetKinematic(bool is_kinematic) {
  is_kinematic_ = is_kinematic;
  InvalidateMass();
  ForgetMotion();
  Solid.setLinearVelocity(std::exchange(release_velocity_, kZeroVector));
  Solid.setAngularVelocity(kZeroVector);
}

void Body::SetVelocity(const btVector3& velocity) {
  if (is_kinematic_) {
    release_velocity_ = velocity;
  } else {
    Solid.setLinearVelocity(velocity);
  }
}

// Force and Acceleration last for a frame and are gathered until Accelerate: 100 N over 0.02 s add
// 2 N s. The other two modes change the velocity at once. VelocityChange multiplies by the mass
// because Bullet divides by it again, which keeps frozen axes in force.
void Body::Push(const btVector3& push, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      force_ += push * Time::Delta();
      break;
    case ForceMode::Acceleration:
      acceleration_ += push * Time::Delta();
      break;
    case ForceMode::Impulse:
      Solid.applyCentralImpulse(push);
      break;
    case ForceMode::VelocityChange:
      Solid.applyCentralImpulse(push * Settings.Mass);
      break;
  }
}

void Body::Twist(const btVector3& twist, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      torque_ += twist * Time::Delta();
      break;
    case ForceMode::Acceleration:
      angular_acceleration_ += twist * Time::Delta();
      break;
    case ForceMode::Impulse:
      Solid.applyTorqueImpulse(twist);
      break;
    case ForceMode::VelocityChange:
      Solid.setAngularVelocity(Solid.getAngularVelocity() + twist);
      break;
  }
}

btVector3 Body::VelocityAt(const btVector3& point) const {
  // Despite its name, Bullet's function wants the offset from the centre of mass along the world's
  // axes.
  return Solid.getVelocityInLocalPoint(point - frame_ * center_);
}

void Body::ForgetMotion() {
  frame_at_end_ = frame_;
  Travel = force_ = torque_ = acceleration_ = angular_acceleration_ = kZeroVector;
}

void Body::BeginStep() {
  Rewind(false);
  if (is_kinematic_) {
    Measure();
  } else {
    Accelerate();
  }
  ArrivalVelocity = Solid.getLinearVelocity();
}

// Derives velocities from where the object was put since the last step, so that contacts and
// joints feel a kinematic body move. Travel is that of the centre of mass, so turning about a
// distant origin counts too.
void Body::Measure() {
  frame_at_start_ = std::exchange(frame_at_end_, frame_);
  if (frame_.getOrigin().distance(frame_at_start_.getOrigin()) > kLongestGlide) {
    frame_at_start_ = frame_;
  }
  Travel = frame_ * center_ - frame_at_start_ * center_;

  btVector3 axis = kZeroVector;
  double angle = 0;
  // An unturned body keeps a spin of exactly 0, which HasSettled tests for. Normalizing the angle
  // below picks the short way round: 350 degrees become -10.
  if (!(frame_at_start_.getBasis() == frame_.getBasis())) {
    btTransformUtil::calculateDiffAxisAngle(frame_at_start_, frame_, axis, angle);
  }
  Solid.setLinearVelocity(Travel / kStep);
  Solid.setAngularVelocity(axis * (btNormalizeAngle(angle) / kStep));
}

void Body::Accelerate() {
  if (UsesGravity) acceleration_ += btVector3(0, -Physics::kGravity * kStep, 0);
  Solid.applyCentralImpulse(force_);
  Solid.applyTorqueImpulse(torque_);
  // A drag of 0.5 over a step of 0.02 s keeps 0.99 of the speed. The floor at 0 makes a huge drag
  // stop the body instead of throwing it back.
  const auto kept = [](double drag) { return std::max(0.0, 1 - drag * kStep); };
  Solid.setLinearVelocity((Solid.getLinearVelocity() + acceleration_) * kept(Source.Drag));
  Solid.setAngularVelocity((Solid.getAngularVelocity() + angular_acceleration_) *
                           kept(Source.AngularDrag));
  LimitVelocities();
  // Clears what was gathered, so that each push counts in one step only.
  ForgetMotion();
}

void Body::LimitVelocities() {
  Solid.setLinearVelocity(Solid.getLinearVelocity() * Solid.getLinearFactor());
  const btMatrix3x3& axes = frame_.getBasis();
  // Multiplying from the left takes the spin into the body's own axes, where frozen rotations are
  // defined; frozen positions follow the world's axes.
  btVector3 spin = Solid.getAngularVelocity() * axes * Freedom(Settings.Frozen.FreezeRotation);
  if (const double speed = spin.length(); speed > Source.MaxAngularSpeed) {
    spin *= Source.MaxAngularSpeed / speed;
  }
  Solid.setAngularVelocity(axes * spin);
}

void Body::Rewind(bool to_start) {
  const btTransform& frame = to_start ? frame_at_start_ : frame_;
  Solid.setWorldTransform(btTransform(frame.getBasis(), frame * center_));
  Solid.updateInertiaTensor();
}

bool Body::HoldExcessSpin() {
  constexpr double kTolerated = 1.1;
  if (Solid.getAngularVelocity().length() <= Source.MaxAngularSpeed * kTolerated) return false;
  LimitVelocities();
  // Without inverse inertia no contact can turn the body. Marking the mass stale makes the next
  // RefreshMass give it back.
  Solid.setInvInertiaDiagLocal(kZeroVector);
  Solid.updateInertiaTensor();
  InvalidateMass();
  return true;
}

void Body::PlanTravel() {
  LimitVelocities();
  Travel = Solid.getLinearVelocity() * kStep;
}

// `fraction` shortens only the turn; `Travel` is applied whole. The body turns about its centre of
// mass, so the frame's origin is found last, by taking the turned centre offset from the new
// centre.
void Body::Advance(double fraction) {
  // The solver has already lifted `Solid` out of whatever it had sunk into.
  const btTransform& solved = Solid.getWorldTransform();
  btQuaternion rotation = solved.getRotation();
  const btVector3 turn = Solid.getAngularVelocity() * (kStep * fraction);
  // A turn of zero has no axis, and building a quaternion from it would divide by 0.
  if (!turn.fuzzyZero()) rotation = btQuaternion(turn, turn.length()) * rotation;
  rotation.normalize();
  SetFrame(btTransform(rotation, solved.getOrigin() + Travel - quatRotate(rotation, center_)));
}

bool Body::HasSettled() {
  const double speed = Solid.getLinearVelocity().length();
  const double spin = Solid.getAngularVelocity().length();
  if (is_kinematic_) return speed == 0 && spin == 0 && frame_ == frame_at_end_;

  // Speed alone would let a slow creep pass: 0.05 m/s is below the limit, but after 0.2 s it has
  // drifted 0.01 m from this spot and the wait begins again.
  if (still_for_ == 0) still_at_ = frame_;
  const bool is_still =
      speed < kStillSpeed && spin < kStillSpin &&
      frame_.getOrigin().distance(still_at_.getOrigin()) < kStillDrift &&
      frame_.getRotation().angleShortestPath(still_at_.getRotation()) < kStillTurn &&
      std::ranges::all_of(Wheels, &Wheel::AllowsSleep);
  still_for_ = is_still ? still_for_ + kStep : 0;
  if (still_for_ < kSecondsToSettle) return false;
  Solid.setLinearVelocity(kZeroVector);
  Solid.setAngularVelocity(kZeroVector);
  Travel = ArrivalVelocity = kZeroVector;
  return true;
}

}  // namespace vandrel::simulation
