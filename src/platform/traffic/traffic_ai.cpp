#include "platform/traffic/traffic_ai.h"

#include <algorithm>

#include "platform/traffic/traffic_navigation.h"
#include "platform/traffic/traffic_spawner.h"

namespace vandrel {
namespace {

constexpr float kSlow = 0.5f;           ///< m/s below which a car counts as standing
constexpr float kLaneHalfWidth = 1.8f;  ///< metres from its way at which another car is in it
constexpr float kBendGrip = 2.5f;       ///< m/s² of sideways acceleration taken in bends
constexpr float kSlowestBend = 2.5f;    ///< m/s
constexpr float kJunctionReach = 25;    ///< metres before a lane's end at which a turn is asked
constexpr float kStopBefore = 1;        ///< metres short of the end of a lane that leads nowhere
constexpr float kJunctionClear = 12;    ///< metres into the next lane at which a junction is left
constexpr float kSampleStep = 2;        ///< metres between the points of its way that are looked at
constexpr float kGuardReach = 4;        ///< metres, and a second's travel, watched straight ahead
constexpr float kGuardWidth = 2.2f;     ///< metres each side of the car's middle
constexpr float kOncomingWidth = 1.2f;  ///< for a car that comes the other way
constexpr float kOncoming = -0.85f;     ///< cosine of the angle between headings, about 150°
constexpr float kRoadHeight = 4;        ///< metres above or below its way that are on the road
constexpr float kOtherOncomingWidth = 2;  ///< for one that keeps to no lane: two half widths
constexpr float kOtherLength = 5;  ///< metres, taken for a road user that is none of the cars
/// Metres short of a lane's end where the front of a car that waits its turn stands, whatever
/// its length: a lorry's nose is kept as far out of the junction as a saloon's.
constexpr float kJunctionWait = 2.75f;
/// Metres from a junction's middle within which another road user holds it: room for one that
/// waits at its edge to come out.
constexpr float kOtherJunctionRoom = 16;

float StopWithin(float metres, float braking) {
  return std::sqrt(2 * braking * std::max(metres, 0.0f));
}

}  // namespace

void TrafficAI::OnEnable() {
  nav_ = Owner().Get<TrafficNavigation>();
  spawner_ = Owner().GetAbove<TrafficSpawner>();
  if (spawner_) spawner_->Enter(*this);
  // A car taken away and placed anew starts whole.
  Crashed = false;
  has_moved_ = false;
  speed_ = stuck_ = leader_speed_ = 0;
  gap_ = kInfinity;
}

void TrafficAI::OnDisable() {
  LetGo();
  if (spawner_) spawner_->Leave(*this);
}

void TrafficAI::LetGo() {
  if (claimed_ >= 0 && spawner_) spawner_->Release(claimed_, *this);
  claimed_ = claimed_lane_ = -1;
}

float TrafficAI::ReportedSpeed() const {
  float speed = speed_;
  for (const SpeedQuery& query : SpeedQueries) query(speed);
  return speed;
}

void TrafficAI::OnStep() {
  const float dt = Time::Delta();
  const Vec3 position = Owner().Position();
  speed_ = has_moved_ && dt > 0 ? Distance(position, last_position_) / dt : 0;
  last_position_ = position;
  has_moved_ = true;
  stuck_ = speed_ < kSlow ? stuck_ + dt : 0;

  if (!nav_ || !nav_->IsRunning() || !nav_->IsPlaced()) return;
  nav_->Follow(position);
  const Commands commands = Decide(*nav_);
  const bool upside_down = Owner().Up().y < 0;
  for (size_t i = 0; i < DrivingUpdates.size(); ++i)
    DrivingUpdates[i](commands.Steering, commands.Brake, commands.Throttle, upside_down);
}

TrafficAI::Commands TrafficAI::Decide(const TrafficNavigation& nav) {
  if (Crashed) {
    LetGo();
    return {.Brake = 1};
  }
  Commands commands{.Steering = Steering(nav)};
  const float safe = SafeSpeed(nav);
  // The limit holds for the speed that the car gives for itself; distances are kept at the speed
  // at which it really moves.
  const float excess = std::max(ReportedSpeed() - nav.SpeedLimit / 3.6f, speed_ - safe);
  if (safe < 0.3f && speed_ < 1)
    commands.Brake = 1;
  else if (excess > 0.3f)
    commands.Brake = Clamp(excess / 3, 0.15f, 1);
  else
    commands.Throttle = Clamp(-excess / 2, 0, 1);
  return commands;
}

float TrafficAI::Steering(const TrafficNavigation& nav) const {
  // Pure pursuit: the arc from the car through a point on its way a little ahead.
  const float look_ahead = Clamp(5 + 0.5f * speed_, 5, 14);
  const Vec3 to = nav.PointAhead(look_ahead) - Owner().Position();
  const float x = Dot(to, Owner().Right()), z = Dot(to, Owner().Forward());
  if (z <= 0) return x < 0 ? -1.0f : 1.0f;
  const float curvature = 2 * x / (x * x + z * z);
  return Clamp(Degrees(std::atan(Wheelbase * curvature)) / MaxSteer, -1, 1);
}

float TrafficAI::SafeSpeed(const TrafficNavigation& nav) {
  FindLeader(nav);
  const float behind = std::sqrt(0.5f * leader_speed_ * leader_speed_ +
                                 2 * Braking * std::max(gap_ - MinimumGap, 0.0f));
  return std::min({BendSpeed(nav), behind, JunctionSpeed(nav)});
}

float TrafficAI::BendSpeed(const TrafficNavigation& nav) const {
  const auto way_at = [&](float ahead) {
    return Normalized(
        ProjectOnPlane(nav.PointAhead(ahead + kSampleStep) - nav.PointAhead(ahead), kUp));
  };
  const Vec3 now = way_at(0);
  float fastest = kInfinity;
  for (float ahead = 8; ahead <= 32; ahead += 8) {
    const float turn = Radians(Angle(now, way_at(ahead)));
    if (turn > 0.05f) fastest = std::min(fastest, std::sqrt(kBendGrip * ahead / turn));
  }
  return std::max(fastest, kSlowestBend);
}

void TrafficAI::FindLeader(const TrafficNavigation& nav) {
  gap_ = kInfinity;
  leader_speed_ = 0;
  if (!spawner_) return;
  const float reach = Clamp(8 + 3 * speed_, 12, 50);
  std::vector<Vec3> way;
  way.reserve(static_cast<size_t>(reach / kSampleStep) + 1);
  for (float ahead = 0; ahead <= reach; ahead += kSampleStep) way.push_back(nav.PointAhead(ahead));

  const Object& self = Owner();
  const Vec3 here = self.Position(), forward = self.Forward();
  const auto look_at = [&](Vec3 middle, Vec3 heading, float length, float speed, float passing) {
    const auto follow = [&](float gap) {
      if (gap < gap_) gap_ = gap, leader_speed_ = speed;
    };
    const bool oncoming = Dot(heading, forward) < kOncoming;
    // Its middle, with half its length to its bumper, and its ends: a long one that turns or
    // stands askew can have its tail or its nose in the way while its middle is beside it.
    for (const float along : {0.0f, -length / 2, length / 2}) {
      const Vec3 there = middle + heading * along;
      if (Distance(here, there) > reach + kSampleStep || Dot(there - here, forward) <= 0) continue;
      const float lengths = BodyLength / 2 + (along == 0 ? length / 2 : 0);
      for (size_t k = 0; k < way.size(); ++k) {
        const Vec3 off = there - way[k];
        if (std::abs(off.y) > kRoadHeight || Length(ProjectOnPlane(off, kUp)) > kLaneHalfWidth)
          continue;
        follow(kSampleStep * static_cast<float>(k) - lengths);
        break;
      }
      // Whatever its way, a car right in front is not to be run into: one that cuts a corner, or
      // stands where another's way crosses a junction. One coming the other way is passed.
      const Vec3 seen = self.DirectionToLocal(there - here);
      if (std::abs(seen.y) < kRoadHeight && seen.z < kGuardReach + speed_ + lengths &&
          std::abs(seen.x) < (oncoming ? passing : kGuardWidth))
        follow(seen.z - lengths);
    }
  };
  for (const Ref<TrafficAI>& other : spawner_->OnRoad()) {
    if (!other || other.Get() == this) continue;
    look_at(other->Owner().Position(), other->Owner().Forward(), other->BodyLength, other->Speed(),
            kOncomingWidth);
  }
  // The player's vehicle, and any other body that drives among the cars, is kept behind alike.
  for (const Ref<RigidBody>& other : spawner_->Others()) {
    if (!other || !other->IsRunning()) continue;
    const Vec3 heading = other->Owner().Forward();
    look_at(other->Owner().Position(), heading, kOtherLength,
            std::max(Dot(other->Velocity(), heading), 0.0f), kOtherOncomingWidth);
  }
}

bool TrafficAI::OtherInJunction(const TrafficNavigation& nav, int junction) const {
  const std::optional<Vec3> middle = nav.Lanes->MiddleOf(junction);
  if (!spawner_ || !middle) return false;
  return std::ranges::any_of(spawner_->Others(), [&](const Ref<RigidBody>& other) {
    if (!other || !other->IsRunning()) return false;
    const Vec3 off = other->Owner().Position() - *middle;
    return std::abs(off.y) < kRoadHeight && Length(ProjectOnPlane(off, kUp)) < kOtherJunctionRoom;
  });
}

float TrafficAI::JunctionSpeed(const TrafficNavigation& nav) {
  // A lane that goes on with no junction of its own, such as a turning loop, is part of the
  // junction that it leaves from.
  const TrafficLane& lane = (*nav.Lanes)[nav.Lane()];
  const bool through = lane.Junction >= 0 || lane.Next.empty();
  if (claimed_ >= 0 && nav.Lane() != claimed_lane_ && through && nav.Along() > kJunctionClear)
    LetGo();
  const float to_end = nav.ToLaneEnd();
  if (nav.NextLane() < 0) return StopWithin(to_end - kStopBefore, Braking);

  const int junction = (*nav.Lanes)[nav.Lane()].Junction;
  if (junction < 0 || to_end > kJunctionReach) return kInfinity;
  if (claimed_ == junction && claimed_lane_ == nav.Lane()) return kInfinity;
  const float wait = StopWithin(to_end - kJunctionWait - BodyLength / 2, Braking);
  // A vehicle of the other road users in the junction, or waiting at its edge, goes first.
  if (OtherInJunction(nav, junction)) return wait;
  // Only the first in the queue asks, or the one behind could take the turn of the one in front.
  if (gap_ > to_end && (!spawner_ || spawner_->Claim(junction, *this))) {
    if (claimed_ != junction) LetGo();
    claimed_ = junction;
    claimed_lane_ = nav.Lane();
    return kInfinity;
  }
  return wait;
}

}  // namespace vandrel
