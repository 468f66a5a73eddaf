#include "playtest/car_pilot.h"

#include "content/island/island.h"
#include "core/utils.h"
#include "player/control_manager.h"
#include "playtest/gamepad.h"
#include "playtest/road_traffic.h"
#include "playtest/runner.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {
namespace {

constexpr float kBraking = 4.5f;  ///< m/s² that it counts on to slow down
constexpr float kTurning = 10;    ///< metres: the radius of the tightest turn of any car, and some
constexpr float kHalfLength = 2.6f;   ///< metres from the middle of any car to its bumpers
constexpr float kInLane = 2.2f;       ///< metres from a lane's middle within which a car is in it
constexpr float kKeep = 5;            ///< metres kept to the car in front when standing
constexpr float kFollowing = 2.5f;    ///< m/s² that it counts on to slow behind another car
constexpr float kSeen = 160;          ///< metres round it within which it watches the traffic
constexpr float kSlower = 15;         ///< km/h: a car this much slower than it would go is passed
constexpr float kPassFrom = 30;       ///< metres behind a car at most, when it pulls out
constexpr float kClearMoving = 150;   ///< metres of the other lane free to pass a moving car
constexpr float kClearStanding = 40;  ///< and to pass a standing one
constexpr float kPassBend = 50;       ///< km/h: no bend ahead slower than this, to pass
constexpr float kJunctionSeen = 45;   ///< metres before a junction at which it looks into it
constexpr float kJunctionRoom = 20;   ///< metres round a junction's middle where traffic is in it
constexpr float kGiveWay = 14;        ///< metres short of a junction's middle where it waits
constexpr float kOnTheMove = 1.5f;    ///< m/s
constexpr float kPassed = 8;          ///< metres past the car, and clear, to pull in again

const CarPhysics& Car() { return DrivenCar(); }
Vec3 Here() { return Car().Owner().Position(); }
float Kmh() { return Car().Speed * 3.6f; }
Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

/// Degrees from the nose to a point, right positive.
float Bearing(Vec3 point) {
  const Vec3 local = Car().Owner().DirectionToLocal(point - Here());
  return Degrees(std::atan2(local.x, local.z));
}

float Lock(float bearing) { return Clamp(bearing / 22, -1, 1); }

/// Holds the stick: gas, coast or brake for the speed, and a share of the lock for the bearing.
void Hold(float kmh, float bearing) {
  const float now = Kmh();
  const float pedal = now < kmh - 2 ? 1 : now > kmh + 6 ? -1 : 0;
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

/// Whether a car moves across the pilot's way in a junction, or towards it to turn in.
bool CrossingAt(const std::vector<OtherCar>& cars, Vec3 middle) {
  const Vec3 forward = Car().Owner().Forward();
  return std::ranges::any_of(cars, [&](const OtherCar& car) {
    const float speed = Length(car.Velocity);
    if (speed < kOnTheMove || Distance(Flat(car.Position), Flat(middle)) > kJunctionRoom)
      return false;
    const float heading = Dot(car.Velocity / speed, forward);
    // One that goes its way is followed or left behind; one that comes the other way keeps to its
    // lane.
    return std::abs(heading) < std::cos(Radians(30)) &&
           Dot(Flat(middle - car.Position), Flat(car.Velocity)) > 0;
  });
}

/// The fastest that it may go, in km/h, to stop short of a car in the way, or to keep behind it.
float BehindSpeed(const InTheWay& way) {
  const float gap = way.Gap - kHalfLength - kKeep;
  const float speed = std::max(way.Speed, 0.0f);
  return 3.6f * std::sqrt(speed * speed + 2 * kFollowing * std::max(gap, 0.0f));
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
  const auto passed = [&](size_t i) {
    const Vec3 along = own[std::min(i + 1, own.size() - 1)] - own[i > 0 ? i - 1 : 0];
    return Dot(Flat(Here() - own[i]), Flat(along)) > 0;
  };
  // Time enough to follow the traffic at its own speed.
  const float seconds = 60 + 0.8f * static_cast<float>(own.size());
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

          // Aims at the point of the lane a little way ahead, farther the faster it goes.
          const float reach = 7 + 0.5f * std::abs(Car().Speed);
          size_t aim = next;
          while (aim + 1 < line.size() && Distance(Flat(line[aim]), Flat(Here())) < reach) ++aim;

          float wanted = kmh, bendiest = kInfinity;
          float ahead = Distance(Flat(Here()), Flat(own[next]));
          for (size_t i = next; i < own.size() && ahead < 200; ++i) {
            const float bend = BendSpeed(own, i, Grip) / 3.6f;
            if (ahead < kClearMoving) bendiest = std::min(bendiest, 3.6f * bend);
            wanted = std::min(wanted, 3.6f * std::sqrt(bend * bend + 2 * kBraking * ahead));
            if (i + 1 < own.size()) ahead += Distance(Flat(own[i]), Flat(own[i + 1]));
          }

          const std::vector<OtherCar> cars = TrafficNear(Here(), kSeen);
          const InTheWay mine =
              FirstInTheWay(cars, own, next, Here(), kSeen, kInLane, passing ? kPassed : 0);
          const InTheWay theirs = FirstInTheWay(cars, other, next, Here(), kSeen, kInLane);
          if (!passing) {
            const bool slow = mine.Standing || 3.6f * mine.Speed < wanted - kSlower;
            const float clear = mine.Standing ? kClearStanding : kClearMoving;
            // Round a standing car slowly, whatever the bends; round a slow one only where it can
            // go fast.
            passing = mine.Gap - kHalfLength < kPassFrom && slow && theirs.Gap > clear &&
                      (mine.Standing || bendiest > kPassBend);
          } else if (mine.Gap > kHalfLength + kPassed) {
            passing = false;  // past it, with room in front
          } else if (theirs.Speed < -1 && theirs.Gap < kClearStanding && mine.Gap > kHalfLength) {
            passing = false;  // one comes the other way before it is past: back behind
          }
          // It gives way to a car that crosses, or turns into, its road at the junction ahead.
          const auto junction = std::ranges::lower_bound(junctions, next);
          if (junction != junctions.end()) {
            const float to = Distance(Flat(road[*junction]), Flat(Here()));
            if (to < kJunctionSeen && to > kGiveWay && CrossingAt(cars, road[*junction]))
              wanted = std::min(wanted, 3.6f * std::sqrt(2 * kFollowing * (to - kGiveWay)));
          }
          Go(std::min(wanted, BehindSpeed(passing ? theirs : mine)),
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
          Go(std::min({kmh, 8 + 2 * distance, std::abs(bearing) > 60 ? 12.0f : kmh}),
             within ? 0 : bearing);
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
