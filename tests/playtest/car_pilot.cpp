#include "playtest/car_pilot.h"

#include "content/island/island.h"
#include "core/utils.h"
#include "player/control_manager.h"
#include "playtest/gamepad.h"
#include "playtest/in_sight.h"
#include "playtest/road_traffic.h"
#include "playtest/runner.h"
#include "playtest/seen_motion.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {
namespace {

constexpr float kBraking = 4.5f;  ///< m/s² that it counts on to slow down
constexpr float kTurning = 10;    ///< metres: the radius of the tightest turn of any car, and some
constexpr float kHalfLength = 2.6f;  ///< metres from the middle of any car to its bumpers
constexpr float kInLane = 2.2f;      ///< metres from a lane's middle within which a car is in it
constexpr float kKeep = 5;           ///< metres kept to the car in front when standing
constexpr float kFollowing = 2.5f;   ///< m/s² that it counts on to slow behind another car
constexpr float kSeen = 160;         ///< metres round it within which it watches the traffic
constexpr float kPassFrom = 20;      ///< metres behind a standing car at most, to go round it
constexpr float kWaitBehind = 4;     ///< seconds that a car stands in front before it is gone round
constexpr float kClearAround = 60;   ///< metres of the other lane free beyond it, to go round
constexpr float kOncomingNear = 40;  ///< metres: one coming the other way sends it back behind
constexpr float kQueueRoom = 60;     ///< metres beyond it to the next junction: it is no queue
constexpr float kRoundKmh = 25;      ///< while on the other side of the road
constexpr float kGuardReach = 25;    ///< metres straight ahead that it watches for any car
constexpr float kGuardWidth = 2.4f;  ///< metres each side of its middle
constexpr float kGuardOncoming = 1.2f;  ///< for one coming the other way, which keeps its lane
constexpr float kGuardGap = 2;          ///< metres kept, bumper to bumper
constexpr float kBackFor = 45;     ///< degrees: a point this far round is not behind a car in front
constexpr float kWaitBlocked = 2;  ///< seconds before it backs away from such a car
constexpr float kSlowestTraffic = 6;  ///< m/s: the least that it averages behind the traffic
constexpr float kJunctionSeen = 45;   ///< metres before a junction at which it looks into it
constexpr float kJunctionRoom = 20;   ///< metres round a junction's middle where traffic is in it
constexpr float kGiveWay = 14;        ///< metres short of a junction's middle where it waits
constexpr float kInside = 12;         ///< metres round a junction's middle that cars cross it in
constexpr float kTrafficBraking = 2.5f;  ///< m/s² that a traffic car slows at for a junction
constexpr float kOnTheMove = 1.5f;       ///< m/s
constexpr float kLeaving = 0.5f;   ///< cosine: a car headed this far outwards leaves a junction
constexpr float kSameWay = 0.87f;  ///< cosine of 30 degrees
constexpr float kTurnIn = 30;      ///< km/h at the end of a road, to turn off it
constexpr float kPassed = 8;       ///< metres past the car, and clear, to pull in again
constexpr float kRoadAhead = 200;  ///< metres of road ahead that it slows for

SeenTurning seen_heading;
SeenMotion seen_motion;

const CarPhysics& Car() { return DrivenCar(); }
Vec3 Here() { return Car().Owner().Position(); }
float Kmh() { return Car().Speed * 3.6f; }
Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

/// Degrees from the nose to a point, right positive, by the time that the hands act on it.
float Bearing(Vec3 point) {
  const float lag = HandsLag();
  const Vec3 motion = Motion(seen_motion, Here(), Car().thisRigidbody->Velocity());
  const Vec3 local = Car().Owner().DirectionToLocal(point - Here() - motion * lag);
  const float turning = seen_heading.Look(Car().Owner().Euler().y);
  return Degrees(std::atan2(local.x, local.z)) - turning * lag;
}

float Lock(float bearing) { return Clamp(bearing / 22, -1, 1); }

/// Holds the stick: gas, coast or brake for the speed, and a share of the lock for the bearing.
void Hold(float kmh, float bearing) {
  const float now = Kmh();
  // It coasts a little above the speed, but brakes to a stop when one is wanted.
  const float pedal = now < kmh - 2 ? 1 : now > kmh + 6 || (kmh < 1 && now > 0.5f) ? -1 : 0;
  Deflect(PadAxis::LeftY, now < 1 && pedal < 0 ? 0 : pedal);
  Deflect(PadAxis::LeftX, Lock(bearing));
}

/// The lane's line: `lanes` metres right of each point of the road's middle, or left for `side`
/// -1.
std::vector<Vec3> Lane(const std::vector<Vec3>& line, const std::vector<float>& lanes, float side) {
  std::vector<Vec3> kept;
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec3 along = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
    kept.push_back(line[i] + Normalized(Cross(kUp, Utils::ProjectXZ(along))) * (side * lanes[i]));
  }
  return kept;
}

/// The points of a line that are the middles of junctions.
std::vector<size_t> JunctionsOn(const std::vector<Vec3>& line) {
  std::vector<size_t> found;
  for (size_t i = 0; i < line.size(); ++i) {
    const auto at = [&](const Junction& junction) {
      return Distance(Flat(junction.Position), Flat(line[i])) < 1;
    };
    if (std::ranges::any_of(Island().Junctions, at)) found.push_back(i);
  }
  return found;
}

/// Whether a car moves in a junction, or comes into it too fast to wait, other than out of it or
/// on ahead the pilot's way: one that comes in may turn across it, and one that turns back there
/// goes round the junction's middle.
bool BusyAt(const std::vector<OtherCar>& cars, Vec3 middle) {
  const Vec3 forward = Car().Owner().Forward();
  return std::ranges::any_of(cars, [&](const OtherCar& car) {
    const float speed = Length(car.Velocity);
    const Vec2 out = Flat(car.Position - middle);
    if (speed < kOnTheMove || Length(out) > kJunctionRoom) return false;
    const Vec2 heading = Flat(car.Velocity) / speed;
    const bool leaving = Dot(heading, Normalized(out)) > kLeaving;
    // One that comes in slowly enough to stop short of it waits its turn.
    const float stopping = speed * speed / (2 * kTrafficBraking);
    if (Length(out) > kInside && Length(out) - stopping > kInside) return false;
    const bool ahead = Dot(heading, Flat(forward)) > kSameWay &&
                       Dot(Flat(car.Position - Here()), Flat(forward)) > 0;
    return !leaving && !ahead;
  });
}

/// Whether a point lies within a junction's room of the straight way from `from` to `to`.
bool OnTheWay(Vec3 from, Vec3 to, Vec3 point) {
  const Vec2 a = Flat(from), ab = Flat(to) - a;
  const float t = Clamp01(Dot(Flat(point) - a, ab) / std::max(Dot(ab, ab), 1e-3f));
  return Distance(a + ab * t, Flat(point)) < kJunctionRoom;
}

/// The fastest that it may go, in km/h, to wait short of a junction.
float GiveWaySpeed(float to_middle) {
  return 3.6f * std::sqrt(2 * kFollowing * std::max(to_middle - kGiveWay, 0.0f));
}

/// The fastest that it may go, in km/h, to stop short of a car in the way, or to keep behind it.
float BehindSpeed(const InTheWay& way) {
  const float gap = way.Gap - kHalfLength - kKeep;
  const float speed = std::max(way.Speed, 0.0f);
  return 3.6f * std::sqrt(speed * speed + 2 * kFollowing * std::max(gap, 0.0f));
}

/// The fastest that it may go, in km/h, to keep behind whatever car is right in front of it, on
/// a lane or off one, such as one that cuts across or that it comes out behind.
float GuardSpeed(const std::vector<OtherCar>& cars) {
  const Object& self = Car().Owner();
  float fastest = kInfinity;
  for (const OtherCar& car : cars) {
    const Vec3 seen = self.DirectionToLocal(car.Position - Here());
    const float along = Dot(car.Velocity, self.Forward());
    const bool oncoming = along < -kOnTheMove;
    if (seen.z <= 0 || seen.z > kGuardReach ||
        std::abs(seen.x) > (oncoming ? kGuardOncoming : kGuardWidth))
      continue;
    const float gap = seen.z - kHalfLength - car.Length / 2 - kGuardGap;
    const float speed = std::max(along, 0.0f);
    fastest =
        std::min(fastest, 3.6f * std::sqrt(speed * speed + 2 * kFollowing * std::max(gap, 0.0f)));
  }
  return fastest;
}

/// How sharply the line turns at a point, as the speed at which it can be taken.
float BendSpeed(const std::vector<Vec3>& line, size_t i, float grip) {
  if (i == 0 || i + 1 >= line.size()) return kInfinity;
  const Vec2 in = Flat(line[i] - line[i - 1]), out = Flat(line[i + 1] - line[i]);
  const float turn = Radians(
      std::abs(DeltaAngle(Degrees(std::atan2(in.x, in.y)), Degrees(std::atan2(out.x, out.y)))));
  const float radius = 0.5f * (Length(in) + Length(out)) / std::max(turn, 1e-3f);
  return 3.6f * std::sqrt(grip * radius);
}

}  // namespace

const CarPhysics& DrivenCar() {
  const Ref<CarPhysics>& car = Config::MyControl->MyCar;
  if (!car || !car->IsDriven()) throw CaseFailure("the player is not in a car");
  return *car;
}

void CarPilot::Go(float kmh, float bearing) {
  const double now = Time::Now();
  if (now < backing_until_) {
    // Backing up on the other lock swings the nose towards the way round.
    Deflect(PadAxis::LeftY, -1);
    Deflect(PadAxis::LeftX, -side_);
    return;
  }
  if (kmh < 5 || std::abs(Kmh()) > 3) {
    stuck_since_ = -1;
  } else if (stuck_since_ < 0) {
    stuck_since_ = now;
  } else if (now - stuck_since_ > 1.5) {
    // Round the side that it was turning to, or else the other way from last time.
    side_ = std::abs(bearing) > 10 ? Sign(bearing) : -side_;
    stuck_since_ = -1;
    backing_until_ = now + 1.5;
    around_until_ = backing_until_ + 2;
  }
  Hold(kmh, now < around_until_ ? bearing + 45 * side_ : bearing);
}

void CarPilot::LetGo() {
  Deflect(PadAxis::LeftX, 0);
  Deflect(PadAxis::LeftY, 0);
}

void CarPilot::DriveAlong(const std::vector<Vec3>& road, const std::vector<float>& lanes,
                          float kmh) {
  if (Interrupted()) return;
  const std::vector<Vec3> own = Lane(road, lanes, 1), other = Lane(road, lanes, -1);
  const std::vector<size_t> junctions = JunctionsOn(road);
  bool passing = false;  // on the other side of the road, round a car in its own lane
  size_t next = 0;       // the first point not yet passed
  size_t seen = 0;       // the first point that it has not yet had in sight
  const auto passed = [&](size_t i) {
    const Vec3 along = own[std::min(i + 1, own.size() - 1)] - own[i > 0 ? i - 1 : 0];
    return Dot(Flat(Here() - own[i]), Flat(along)) > 0;
  };
  // Time enough to follow the traffic at its own speed, with its waits at junctions.
  float metres = 0;
  for (size_t i = 1; i < own.size(); ++i) metres += Distance(own[i - 1], own[i]);
  const float seconds = 60 + metres / kSlowestTraffic;
  try {
    Until(
        "driving along a road", seconds, [&] { return next >= own.size(); },
        [&] {
          // Of the points a little way on, the nearest is the one that it has come to.
          const auto near = [&](size_t i) { return Distance(Flat(own[i]), Flat(Here())); };
          for (size_t i = next + 1; i < std::min(next + 20, own.size()); ++i) {
            if (near(i) < near(next)) next = i;
          }
          while (next < own.size() && passed(next)) ++next;
          if (next >= own.size()) return;
          const std::vector<Vec3>& line = passing ? other : own;
          if (next > 0) {
            const Vec2 a = Flat(line[next - 1]), ab = Normalized(Flat(line[next]) - a);
            const Vec2 off = Flat(Here()) - a;
            straying_ = std::max(straying_, std::abs(off.x * ab.y - off.y * ab.x));
          }
          if (Car().Owner().Up().y < 0.5f) throw CaseFailure("it rolled over on the road");

          // It goes by as much of the road as it has seen, beyond the point that it has come to.
          seen = std::max(seen, std::min(next + 2, own.size()));
          while (seen < own.size() && InSight(road[seen] + kUp)) ++seen;

          // Aims at the point of the lane a little way ahead, farther the faster it goes.
          const float reach = 7 + 0.5f * std::abs(Car().Speed);
          size_t aim = next;
          while (aim + 1 < seen && Distance(Flat(line[aim]), Flat(Here())) < reach) ++aim;

          float wanted = kmh;
          float ahead = Distance(Flat(Here()), Flat(own[next]));
          for (size_t i = next; i < seen && ahead < kRoadAhead; ++i) {
            const float bend = BendSpeed(own, i, Grip) / 3.6f;
            wanted = std::min(wanted, 3.6f * std::sqrt(bend * bend + 2 * kBraking * ahead));
            if (i + 1 < seen) ahead += Distance(Flat(own[i]), Flat(own[i + 1]));
          }
          if (ahead < kRoadAhead) {
            const float end = kTurnIn / 3.6f;
            wanted = std::min(wanted, 3.6f * std::sqrt(end * end + 2 * kBraking * ahead));
          }

          const std::vector<OtherCar> cars = TrafficNear(Here(), kSeen);
          const InTheWay mine =
              FirstInTheWay(cars, own, next, Here(), kSeen, kInLane, passing ? kPassed : 0);
          const InTheWay theirs = FirstInTheWay(cars, other, next, Here(), kSeen, kInLane);
          const auto junction = std::ranges::lower_bound(junctions, next);
          const float to_junction = junction != junctions.end()
                                        ? Distance(Flat(road[*junction]), Flat(Here()))
                                        : kInfinity;
          const double now = Time::Now();
          if (!passing) {
            // It waits behind a car that stands; it goes round one that stays standing, slowly
            // and with the other side clear, but never round a queue at a junction.
            const bool waiting = mine.Standing && mine.Gap - kHalfLength < kPassFrom;
            if (!waiting)
              standing_since_ = -1;
            else if (standing_since_ < 0)
              standing_since_ = now;
            passing = waiting && now - standing_since_ > kWaitBehind &&
                      theirs.Gap > mine.Gap + kClearAround && to_junction > mine.Gap + kQueueRoom;
          } else if (mine.Gap > kHalfLength + kPassed ||
                     (theirs.Gap < kOncomingNear && mine.Gap > kHalfLength)) {
            // Past it, with room in front; or one comes the other way before it is alongside,
            // and it goes back behind.
            passing = false;
          }
          if (passing) {
            standing_since_ = -1;
            wanted = std::min(wanted, kRoundKmh);
          }
          // It gives way to the traffic in the junction ahead.
          if (to_junction < kJunctionSeen && to_junction > kGiveWay &&
              BusyAt(cars, road[*junction])) {
            wanted = std::min(wanted, GiveWaySpeed(to_junction));
          }
          Go(std::min({wanted, BehindSpeed(passing ? theirs : mine), GuardSpeed(cars)}),
             Bearing((passing ? other : own)[aim]));
        });
  } catch (const CaseFailure& failure) {
    throw CaseFailure(fmt::format("{}, short of point {} of {}, going {:.0f} km/h", failure.what(),
                                  next, own.size(), Kmh()));
  }
}

void CarPilot::DriveTo(Vec3 point, float kmh, float reach) {
  if (Interrupted()) return;
  try {
    Until(
        "driving to a point", 90, [&] { return Distance(Flat(Here()), Flat(point)) <= reach; },
        [&] {
          const float bearing = Bearing(point);
          const float distance = Distance(Flat(Here()), Flat(point));
          // A point inside the circle of its tightest turn is reached by first driving on.
          const bool within =
              distance < 2 * kTurning * std::sin(Radians(std::min(std::abs(bearing), 90.0f)));
          float wanted = std::min({kmh, 8 + 2 * distance, std::abs(bearing) > 25 ? 12.0f : kmh});
          // It gives way to the traffic in a junction that it is about to drive into.
          const std::vector<OtherCar> cars = TrafficNear(Here(), kJunctionSeen + kJunctionRoom);
          for (const Junction& junction : Island().Junctions) {
            const float to = Distance(Flat(junction.Position), Flat(Here()));
            if (to < kJunctionSeen && to > kGiveWay && OnTheWay(Here(), point, junction.Position) &&
                BusyAt(cars, junction.Position))
              wanted = std::min(wanted, GiveWaySpeed(to));
          }
          // Stopped by a car in front when it has to turn well away from it, it backs away.
          const float guard = GuardSpeed(cars);
          if (guard > 1 || std::abs(Kmh()) > 1 || std::abs(bearing) < kBackFor) {
            blocked_since_ = -1;
          } else if (blocked_since_ < 0) {
            blocked_since_ = Time::Now();
          } else if (Time::Now() - blocked_since_ > kWaitBlocked) {
            blocked_since_ = -1;
            side_ = Sign(bearing);
            backing_until_ = Time::Now() + 1.5;
          }
          Go(std::min(wanted, guard), within ? 0 : bearing);
        });
  } catch (const CaseFailure& failure) {
    throw CaseFailure(fmt::format("{}, {:.0f} m short at {:.0f} degrees off, going {:.0f} km/h",
                                  failure.what(), Distance(Flat(Here()), Flat(point)),
                                  Bearing(point), Kmh()));
  }
}

void CarPilot::TurnRound(float heading) {
  if (Interrupted()) return;
  try {
    Until(
        "turning round", 60,
        [&] { return std::abs(DeltaAngle(Heading(Car().Owner().Forward()), heading)) < 15; },
        [&] { Go(12, 90); });
  } catch (const CaseFailure& failure) {
    throw CaseFailure(fmt::format("{}, heading {:.0f} for {:.0f}, going {:.0f} km/h",
                                  failure.what(), Heading(Car().Owner().Forward()), heading,
                                  Kmh()));
  }
}

void CarPilot::Stop() {
  if (Interrupted()) return;
  Until(
      "stopping", 30, [] { return std::abs(Kmh()) < 0.5f; }, [] { Hold(0, 0); });
}

}  // namespace vandrel
