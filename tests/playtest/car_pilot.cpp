#include "playtest/car_pilot.h"

#include "core/utils.h"
#include "player/control_manager.h"
#include "playtest/gamepad.h"
#include "playtest/runner.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {
namespace {

constexpr float kGrip = 4.5f;     ///< m/s² across, which any car holds on a bend
constexpr float kBraking = 4.5f;  ///< m/s² that it counts on to slow down
constexpr float kTurning = 10;    ///< metres: the radius of the tightest turn of any car, and some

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

/// The lane's line: `lane` metres right of the road's middle.
std::vector<Vec3> Lane(const std::vector<Vec3>& line, float lane) {
  std::vector<Vec3> kept;
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec3 along = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
    kept.push_back(line[i] + Normalized(Cross(kUp, Utils::ProjectXZ(along))) * lane);
  }
  return kept;
}

/// How sharply the line turns at a point, as the speed at which it can be taken.
float BendSpeed(const std::vector<Vec3>& line, size_t i) {
  if (i == 0 || i + 1 >= line.size()) return kInfinity;
  const Vec2 in = Flat(line[i] - line[i - 1]), out = Flat(line[i + 1] - line[i]);
  const float turn = Radians(
      std::abs(DeltaAngle(Degrees(std::atan2(in.x, in.y)), Degrees(std::atan2(out.x, out.y)))));
  const float radius = 0.5f * (Length(in) + Length(out)) / std::max(turn, 1e-3f);
  return 3.6f * std::sqrt(kGrip * radius);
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

void CarPilot::DriveAlong(const std::vector<Vec3>& road, float lane, float kmh) {
  if (Interrupted()) return;
  const std::vector<Vec3> line = Lane(road, lane);
  size_t next = 0;  // the first point not yet passed
  const auto passed = [&](size_t i) {
    const Vec3 along = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
    return Dot(Flat(Here() - line[i]), Flat(along)) > 0;
  };
  const float seconds = 60 + 0.4f * static_cast<float>(line.size());
  try {
    Until(
        "driving along a road", seconds, [&] { return next >= line.size(); },
        [&] {
          // Of the points a little way on, the nearest is the one that it has come to.
          const auto near = [&](size_t i) { return Distance(Flat(line[i]), Flat(Here())); };
          for (size_t i = next + 1; i < std::min(next + 20, line.size()); ++i) {
            if (near(i) < near(next)) next = i;
          }
          while (next < line.size() && passed(next)) ++next;
          if (next >= line.size()) return;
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

          float wanted = kmh;
          float ahead = Distance(Flat(Here()), Flat(line[next]));
          for (size_t i = next; i < line.size() && ahead < 200; ++i) {
            const float bend = BendSpeed(line, i) / 3.6f;
            wanted = std::min(wanted, 3.6f * std::sqrt(bend * bend + 2 * kBraking * ahead));
            if (i + 1 < line.size()) ahead += Distance(Flat(line[i]), Flat(line[i + 1]));
          }
          Go(wanted, Bearing(line[aim]));
        });
  } catch (const CaseFailure& failure) {
    throw CaseFailure(fmt::format("{}, short of point {} of {}, going {:.0f} km/h", failure.what(),
                                  next, line.size(), Kmh()));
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
