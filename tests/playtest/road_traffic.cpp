#include "playtest/road_traffic.h"

#include <unordered_map>

#include "platform/scene.h"
#include "platform/traffic/traffic_ai.h"
#include "platform/traffic/traffic_spawner.h"
#include "playtest/seen_motion.h"

namespace vandrel {
namespace {

constexpr float kStanding = 1;     ///< m/s
constexpr float kStep = 1.5f;      ///< metres between the points of the line looked at
constexpr float kCrossing = 0.7f;  ///< cosine: a car headed further from the line crosses it

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

/// The cars of the traffic that a driver has been watching.
std::unordered_map<const TrafficAI*, SeenMotion> watched;

}  // namespace

std::vector<OtherCar> TrafficNear(Vec3 point, float reach) {
  std::vector<OtherCar> cars;
  const Object* container = Object::Find("TrafficCarsContainer");
  const TrafficSpawner* spawner = container ? container->Get<TrafficSpawner>() : nullptr;
  if (!spawner || !container->IsActive()) return cars;
  std::unordered_map<const TrafficAI*, SeenMotion> still_watched;
  for (const Ref<TrafficAI>& car : spawner->OnRoad()) {
    if (!car) continue;
    const Object& body = car->Owner();
    if (Distance(Flat(body.Position()), Flat(point)) > reach) continue;
    SeenMotion& seen = still_watched[car.Get()] = std::move(watched[car.Get()]);
    const float speed = Pace(seen, body.Position(), car->Speed());
    cars.push_back({body.Position(), body.Forward() * speed, car->BodyLength,
                    car->Crashed || speed < kStanding});
  }
  watched = std::move(still_watched);
  return cars;
}

InTheWay FirstInTheWay(const std::vector<OtherCar>& cars, const std::vector<Vec3>& line,
                       size_t next, Vec3 here, float reach, float width, float behind) {
  InTheWay first;
  if (next >= line.size()) return first;
  // The line from `behind` metres back on, a point every kStep metres: where, which way it runs
  // there, and how far on it is.
  struct Sample {
    Vec2 Point, Direction;
    float Along;
  };
  std::vector<Sample> way;
  Vec2 at = Flat(here);
  if (next > 0) {
    const Vec2 a = Flat(line[next - 1]), ab = Normalized(Flat(line[next]) - a);
    at = a + ab * (Dot(Flat(here) - a, ab) - behind);
  }
  float along = -behind;
  for (size_t i = next; i < line.size() && along < reach; ++i) {
    const Vec2 to = Flat(line[i]);
    const float length = Distance(at, to);
    const Vec2 direction = length > 1e-3f ? (to - at) / length : Vec2(0, 1);
    for (float s = 0; s < length && along + s < reach; s += kStep)
      way.push_back({at + direction * s, direction, along + s});
    along += length;
    at = to;
  }

  for (const OtherCar& car : cars) {
    const float speed = Length(car.Velocity);
    for (const float ahead : {0.0f, 1.0f, 2.0f}) {
      const Vec2 there = Flat(car.Position + car.Velocity * ahead);
      for (const Sample& sample : way) {
        if (Distance(there, sample.Point) > width) continue;
        // Only a car that crosses the line is looked for where it is going.
        const bool crossing =
            speed > 0 && std::abs(Dot(Flat(car.Velocity) / speed, sample.Direction)) < kCrossing;
        if (ahead > 0 && !crossing) break;
        const float gap = sample.Along - car.Length / 2;
        if (gap < first.Gap) first = {gap, Dot(Flat(car.Velocity), sample.Direction), car.Standing};
        break;
      }
    }
  }
  return first;
}

}  // namespace vandrel
