/*
 * Works out what the springs and tyres of one body do in a step. Carry renews outdated ground
 * contacts, shares out the weight, and aims a spring, a forward and a sideways row for each wheel.
 * It then passes over the wheels several times, each one changing the body's velocity at once, so
 * that the next wheel answers to what the last one did. Turn comes last and sets the spin and the
 * slips, from which the next step takes its grip.
 */
#include "platform/physics/wheel.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/space.h"

namespace vandrel::simulation {
namespace {

constexpr int kIterations = 6;
constexpr double kSlowestRoll = 2;        ///< m/s; slip is measured against at least this
constexpr double kMostWheelspin = 15;     ///< m/s by which a driven tread may outrun the ground
constexpr double kFastestLift = 1.5;      ///< m/s at which a buried wheel climbs out
constexpr double kGripLostToDrive = 0.6;  ///< of the sideways grip's square, at full drive or brake
constexpr double kFreeSpinDrag = 0.3;     ///< per second, in the air
constexpr double kFastestFreeSpin = 100;  ///< m/s at the tread

/// The leading tyres give this much more, so that a fast vehicle straightens out by itself.
constexpr double kUndersteer = 1.15;

// Below the peak slip the grip is already the whole peak grip; beyond it, it falls in a straight
// line to the sliding grip and stays there. With the default curve, a slip of 0.375 is halfway
// from 0.15 to 0.6 and gives 0.9.
double Grip(const FrictionCurve& curve, double slip) {
  // The lower limit avoids a division by zero when both slips of the curve are equal.
  const double sliding =
      (std::abs(slip) - curve.PeakSlip) / std::max(curve.SlidingSlip - curve.PeakSlip, 1e-3f);
  return curve.Stiffness *
         std::lerp(double{curve.PeakGrip}, curve.SlidingGrip, std::clamp(sliding, 0.0, 1.0));
}

}  // namespace

// The lever, turn and yield hold for the body's present place. Solving changes velocities only, so
// aiming once a step is enough.
void Wheel::Row::Aim(const Body& body, const btVector3& point, const btVector3& direction,
                     const btVector3& ground_velocity) {
  Direction = direction;
  Lever = (point - body.Solid.getCenterOfMassPosition()).cross(direction);
  Turn = body.Solid.getInvInertiaTensorWorld() * Lever;
  Yield = body.Solid.getInvMass() + Lever.dot(Turn);
  GroundSpeed = ground_velocity.dot(direction);
}

// The angular velocity dotted with the lever is the speed that the turning gives the point along
// the direction, so the point itself need not be kept.
double Wheel::Row::Speed(const Body& body) const {
  return body.Solid.getLinearVelocity().dot(Direction) +
         body.Solid.getAngularVelocity().dot(Lever) - GroundSpeed;
}

// Takes the row's total for the step, not an addition, and applies only the difference. A later
// pass can so take back what an earlier one gave: with 10 held and 7 set, the body receives -3.
void Wheel::Row::SetImpulse(Body& body, double impulse) {
  const double change = impulse - std::exchange(Impulse, impulse);
  body.Solid.applyCentralImpulse(Direction * change);
  body.Solid.setAngularVelocity(body.Solid.getAngularVelocity() + Turn * change);
}

void Wheel::Mount() {
  body_ = source_.Owner().GetAbove<RigidBody>();
  if (!body_) throw std::logic_error("the wheel " + source_.Owner().Name() + " has no rigid body");
  // The body keeps a plain pointer, which Unmount has to remove before the wheel goes.
  Body::Of(*body_).Wheels.push_back(this);
  WakeBody();
}

void Wheel::Unmount() {
  // This needs body_, so it comes before the pointer is cleared.
  WakeBody();
  if (body_) std::erase(Body::Of(*body_).Wheels, this);
  body_ = nullptr;
  ground_.reset();
  felt_at_.reset();
}

void Wheel::WakeBody() {
  if (body_) body_->WakeUp();
}

void Wheel::Feel(const Body& body) {
  // Noted even if the wheel has come off, so that it is not felt for again until the body's
  // revision changes.
  felt_at_ = body.Revision();
  ground_.reset();
  if (!source_.Owner().IsWithin(body.Source.Owner())) return;  // it has come off

  offset_ = body.OffsetOf(source_.Owner());
  const btTransform top = body.Frame() * offset_;
  // The ray starts at the top of the travel and reaches to the tread of a fully dropped wheel.
  // With the default sizes it is 0.65 m long, and a hit at 0.5 m leaves the spring 0.15 m long,
  // half of its travel.
  const Ray ray{top.getOrigin(), -top.getBasis().getColumn(1),
                source_.SuspensionDistance + source_.Radius};
  Space& space = Space::Get();
  const CastFilter filter{space.LayersMetBy(source_.Owner().Layer()), Triggers::Skip, &body};
  if (const auto hit = space.Casts.Raycast(ray, filter)) {
    ground_ = {hit->Other->Source, hit->Point, hit->Normal, hit->Distance - source_.Radius};
  }
}

void Wheel::Carry(Body& body) {
  if (body.Wheels.empty()) return;
  for (Wheel* wheel : body.Wheels) {
    // What the wheel stood on may have been removed, stopped or made a trigger while the body
    // itself stayed where it was, so the revision alone does not tell whether the contact still
    // holds.
    const Collider* under = wheel->ground_ ? wheel->ground_->Other.Get() : nullptr;
    const bool has_gone = wheel->ground_ && (!under || !under->IsRunning() || under->IsTrigger());
    if (has_gone || wheel->felt_at_ != body.Revision()) wheel->Feel(body);
  }
  // Follows Feel, which renews the offsets that the shares are worked out from.
  ShareWeight(body);
  // Every wheel is prepared before one is solved, as preparing puts the last step's impulses into
  // the velocities that solving reads.
  for (Wheel* wheel : body.Wheels) wheel->Prepare(body);
  for (int i = 0; i < kIterations; ++i) {
    for (Wheel* wheel : body.Wheels) wheel->Solve(body);
  }
  for (Wheel* wheel : body.Wheels) wheel->Turn(body);
}

// The most even shares of the weight that balance the body about its centre of mass.
void Wheel::ShareWeight(const Body& body) {
  const auto on_plan = [](const btVector3& point) { return glm::dvec2(point.x(), point.z()); };
  const auto count = static_cast<double>(body.Wheels.size());
  glm::dvec2 middle(0);
  for (const Wheel* wheel : body.Wheels) middle += on_plan(wheel->offset_.getOrigin()) / count;

  glm::dmat2 spread(1e-6);  // not 0, as the wheels may stand in one line
  for (const Wheel* wheel : body.Wheels) {
    const glm::dvec2 arm = on_plan(wheel->offset_.getOrigin()) - middle;
    spread += glm::outerProduct(arm, arm);
  }
  // Each share is an even part plus a slope across the plan, chosen so that the shares balance at
  // the centre of mass. For four wheels at x and z of 1 and -1 and a centre at z = 0.2, the spread
  // is 4, the slope 0.05, and the shares are 0.3 in front and 0.2 behind.
  const glm::dvec2 tilt = glm::inverse(spread) * (on_plan(body.Center()) - middle);
  for (Wheel* wheel : body.Wheels) {
    const glm::dvec2 arm = on_plan(wheel->offset_.getOrigin()) - middle;
    // A centre of mass outside the wheels would ask some of them to pull; they get 0 instead, and
    // the shares then need not add up to 1. A single wheel has no arm and bears everything.
    wheel->weight_share_ = std::clamp(1 / count + glm::dot(arm, tilt), 0.0, 1.0);
  }
}

void Wheel::Prepare(Body& body) {
  if (!ground_) {
    // Without this, a wheel that lands would start from the impulses of its last contact.
    spring_.Impulse = forward_.Impulse = sideways_.Impulse = 0;
    return;
  }
  // The stiffness follows from the wanted frequency: 300 kg on a wheel at 2 bounces a second needs
  // about 47,400 N/m.
  const double sprung_mass = body.Settings.Mass / static_cast<double>(body.Wheels.size());
  const double rate = SIMD_2_PI * source_.SpringFrequency;
  const double stiffness = sprung_mass * rate * rate;
  const double weight = weight_share_ * body.Settings.Mass * Physics::kGravity;
  // At half travel the stiffness adds nothing and the spring bears just its share of the weight,
  // which is why a standing vehicle rests there.
  spring_impulse_ = (weight + stiffness * (source_.SuspensionDistance / 2 - Extension())) * kStep;
  // The last term counts the travel that the hub will make within this very step, which keeps
  // stiff springs from bouncing ever higher.
  spring_drag_ = (2 * source_.SpringDamping * sprung_mass * rate + stiffness * kStep) * kStep;

  const btVector3& up = ground_->Normal;
  const double steer = Radians(source_.SteerAngle);
  const btVector3 axle = body.Frame().getBasis() *
                         (offset_.getBasis() * btVector3(std::cos(steer), 0, -std::sin(steer)));
  // Crossing with the ground's normal lays the forward direction along the slope, however the body
  // leans.
  const btVector3 ahead = axle.cross(up).safeNormalize();
  const double height = (body.Solid.getCenterOfMassPosition() - ground_->Point).dot(up);
  // Lean decides how high the tyre forces act: at 1 on the ground, at 0 level with the centre of
  // mass, where they no longer tip the body. With 0.3 and a centre 0.5 m up, they act 0.35 m above
  // the ground.
  const btVector3 grip_point = ground_->Point + up * (height * (1 - source_.Lean));
  const Body* under = Fixture::Of(*ground_->Other).Carrier;
  const btVector3 ground_velocity = under ? under->VelocityAt(ground_->Point) : kZeroVector;

  spring_.Aim(body, ground_->Point, up, ground_velocity);
  forward_.Aim(body, grip_point, ahead, ground_velocity);
  sideways_.Aim(body, grip_point, up.cross(ahead), ground_velocity);
  for (Row* row : {&spring_, &forward_, &sideways_}) {
    // The held impulse is set to 0 first, so that SetImpulse sees all of it as a change and
    // applies it along the new direction. Otherwise the change would be 0 and the body would get
    // nothing.
    row->SetImpulse(body, std::exchange(row->Impulse, 0));
  }
}

void Wheel::Solve(Body& body) {
  if (!ground_) return;

  const double rising = spring_.FreeSpeed(body);
  // The spring's impulse depends on the speed that it causes itself. Solving for both at once
  // gives the divisor.
  const double sprung =
      (spring_impulse_ - spring_drag_ * rising) / (1 + spring_drag_ * spring_.Yield);
  // While travel is left, the body may sink just fast enough to use it up in this step. Once
  // bottomed out, it has to rise instead, but no faster than the limit, so that it is not flung
  // up.
  const double slowest_rise = std::min(-ground_->Extension / kStep, kFastestLift);
  const double stopped = (slowest_rise - rising) / spring_.Yield;
  // The ground can push but not pull, hence the 0.
  spring_.SetImpulse(body, std::max({0.0, sprung, stopped}));

  const double drive = ImpulseOf(source_.MotorTorque());
  const double brake = ImpulseOf(std::abs(source_.BrakeTorque()));
  // Aims to stop the body along the ground, within what motor and brake allow. Without a brake the
  // range shrinks to the drive alone; with enough brake the stop is exact, so a parked vehicle
  // does not creep.
  const double asked =
      std::clamp(-forward_.FreeSpeed(body) / forward_.Yield, drive - brake, drive + brake);
  const double traction = Grip(source_.ForwardFriction, forward_slip_) * spring_.Impulse;
  forward_.SetImpulse(body, std::clamp(asked, -traction, traction));
  unmet_impulse_ = asked - forward_.Impulse;

  // A rolling tyre gives way until it reaches its peak slip; a standing one does not give at all.
  const double used = traction > 0 ? forward_.Impulse / traction : 0;
  // Driving or braking uses up part of the sideways grip. At full traction the root of 0.4 leaves
  // about 0.63 of it; as the forward impulse is clamped to the traction, the root is never of
  // less.
  const double hold = Grip(source_.SidewaysFriction, sideways_slip_) * spring_.Impulse *
                      std::sqrt(1 - kGripLostToDrive * used * used);
  const double speed = forward_.Speed(body);
  // The sign of the speed makes the rear wheels the leading ones when the vehicle backs up.
  const bool leads = (offset_.getOrigin().z() - body.Center().z()) * speed > 0;
  const double give =
      std::abs(speed) * source_.SidewaysFriction.PeakSlip * (leads ? kUndersteer : 1);
  // The push grows with the sideways speed and reaches the full hold when that speed equals the
  // give. At 20 m/s and a peak slip of 0.15 that is 3 m/s, or 3.45 for a leading wheel.
  const double resisted =
      hold > 0 ? -sideways_.FreeSpeed(body) / (sideways_.Yield + give / hold) : 0;
  sideways_.SetImpulse(body, std::clamp(resisted, -hold, hold));
}

void Wheel::Turn(const Body& body) {
  if (ground_) {
    const double speed = forward_.Speed(body);
    // The exact comparison works because an impulse within the grip is passed on unchanged,
    // leaving a difference of 0. The skid then halves each step. Beyond the grip the rest spins
    // the wheel as a disc: 10 newton seconds change the tread of a 20 kg wheel by 1 m/s.
    skid_speed_ =
        unmet_impulse_ == 0 ? skid_speed_ / 2 : skid_speed_ + 2 * unmet_impulse_ / source_.Mass;
    // A stronger brake can slow the tread down to a locked wheel but not turn it backwards: at 10
    // m/s the skid stays between -10 and 0.
    skid_speed_ = std::abs(source_.BrakeTorque()) > std::abs(source_.MotorTorque())
                      ? std::clamp(skid_speed_, std::min(-speed, 0.0), std::max(-speed, 0.0))
                      : std::clamp(skid_speed_, -kMostWheelspin, kMostWheelspin);
    spin_ = (speed + skid_speed_) / source_.Radius;
    forward_slip_ = skid_speed_ / std::max(std::abs(speed), kSlowestRoll);
    sideways_slip_ = sideways_.Speed(body) / std::max(std::abs(speed), kSlowestRoll);
  } else {
    TurnInTheAir();
  }
  // Wrapping the angle to half a turn either way keeps it precise on long drives.
  roll_ = btNormalizeAngle(roll_ + spin_ * kStep);
}

void Wheel::TurnInTheAir() {
  const double gain = 2 / source_.Mass;  // tread speed for each unit of impulse, as for a disc
  double tread = spin_ * source_.Radius * (1 - kFreeSpinDrag * kStep);
  tread += gain * ImpulseOf(source_.MotorTorque());
  const double braking = gain * ImpulseOf(std::abs(source_.BrakeTorque()));
  // The brake takes away at most the speed that there is, so it stops the wheel without reversing
  // it.
  tread -= std::clamp(tread, -braking, braking);
  spin_ = std::clamp(tread, -kFastestFreeSpin, kFastestFreeSpin) / source_.Radius;
  // A wheel that lands thus begins with no slip and its peak grip.
  skid_speed_ = forward_slip_ = sideways_slip_ = 0;
}

// A driven wheel must keep pushing, and a carrier underneath may move, so either keeps the body
// awake. A brake alone does not.
bool Wheel::AllowsSleep() const {
  const Collider* under = ground_ ? ground_->Other.Get() : nullptr;
  return source_.MotorTorque() == 0 && !(under && Fixture::Of(*under).Carrier);
}

std::optional<WheelHit> Wheel::GroundHit() const {
  if (!ground_ || !ground_->Other) return std::nullopt;
  return WheelHit{ground_->Other,
                  ToVec3(ground_->Point),
                  ToVec3(ground_->Normal),
                  static_cast<float>(spring_.Impulse / kStep),
                  static_cast<float>(forward_slip_),
                  static_cast<float>(sideways_slip_)};
}

double Wheel::Extension() const {
  // Not yet felt, or unmounted: the hub is shown where a standing vehicle would have it.
  if (!felt_at_) return source_.SuspensionDistance / 2;
  return ground_ ? std::max(ground_->Extension, 0.0) : source_.SuspensionDistance;
}

}  // namespace vandrel::simulation
