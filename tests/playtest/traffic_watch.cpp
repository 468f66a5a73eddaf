#include "playtest/traffic_watch.h"

#include "platform/physics.h"
#include "world/ts_simple_car.h"

namespace vandrel {
namespace {

constexpr float kStuckSeconds = 60;
constexpr float kProbeFrom = 3;  ///< metres above a car's origin, for the ground under it
constexpr LayerMask kGround = MaskOf(9, 15);
constexpr float kSameLevel =
    2;  ///< metres: cars further apart in height are on a bridge and under it

/// A car's outline on the ground, from its collider.
struct Footprint {
  Vec2 Middle, Along, Across;  ///< half lengths, as vectors
};

Footprint FootprintOf(const TSSimpleCar& car) {
  const Object& object = car.Owner();
  const auto& box = *object.Get<BoxCollider>();
  const Vec3 middle = object.PointToWorld(box.Center);
  const Vec3 forward = Normalized(ProjectOnPlane(object.Forward(), kUp));
  const Vec3 right = Cross(kUp, forward);
  const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
  return {flat(middle), flat(forward) * (box.Size.z / 2), flat(right) * (box.Size.x / 2)};
}

/// Whether two rectangles overlap, by their separating axes.
bool Overlap(const Footprint& a, const Footprint& b) {
  const Vec2 between = b.Middle - a.Middle;
  for (const Vec2 axis : {a.Along, a.Across, b.Along, b.Across}) {
    const Vec2 unit = Normalized(axis);
    const float reach = std::abs(Dot(a.Along, unit)) + std::abs(Dot(a.Across, unit)) +
                        std::abs(Dot(b.Along, unit)) + std::abs(Dot(b.Across, unit));
    if (std::abs(Dot(between, unit)) > reach) return false;
  }
  return true;
}

/// Bumper to bumper, from one car to another that goes the same way straight in front of it.
float GapBehind(const TSSimpleCar& follower, const TSSimpleCar& leader) {
  constexpr float kSameLane = 1.5f;  ///< metres sideways
  constexpr float kSameWay = 0.7f;   ///< cosine of the angle between headings
  const Object& back = follower.Owner();
  const Object& front = leader.Owner();
  const Vec3 seen = back.DirectionToLocal(front.Position() - back.Position());
  if (seen.z <= 0 || std::abs(seen.x) > kSameLane ||
      Dot(back.Forward(), front.Forward()) < kSameWay)
    return kInfinity;
  return seen.z - (back.Get<BoxCollider>()->Size.z + front.Get<BoxCollider>()->Size.z) / 2;
}

}  // namespace

void TrafficWatch::Look() {
  if (!spawner_) {
    const Object* container = Object::Find("TrafficCarsContainer");
    if (!container) return;
    spawner_ = container->Get<TrafficSpawner>();
  }
  std::vector<TSSimpleCar*> cars;
  for (const Ref<TrafficAI>& car : spawner_->OnRoad())
    cars.push_back(car->Owner().Get<TSSimpleCar>());
  most_cars_ = std::max(most_cars_, static_cast<int>(cars.size()));

  int real = 0;
  std::vector<Footprint> footprints;
  std::vector<float> heights;
  for (TSSimpleCar* car : cars) {
    const auto& ai = *car->Owner().Get<TrafficAI>();
    if (car->crashed) crashed_.insert(ai.Id);
    if (ai.StuckSeconds() > kStuckSeconds && !car->crashed) stuck_.insert(ai.Id);
    if (!car->superSimplePhysics) ++real;
    const Vec3 at = car->Owner().Position();
    if (const auto ground = Physics::Raycast(at + kUp * kProbeFrom, -kUp, 10, kGround))
      lowest_ = std::max(lowest_, ground->Point.y - at.y);
    footprints.push_back(FootprintOf(*car));
    heights.push_back(at.y);
  }
  most_real_ = std::max(most_real_, real);
  for (size_t i = 0; i < footprints.size(); ++i) {
    for (size_t j = i + 1; j < footprints.size(); ++j) {
      if (std::abs(heights[i] - heights[j]) > kSameLevel) continue;
      if (Overlap(footprints[i], footprints[j])) ++touching_;
      min_gap_ = std::min({min_gap_, GapBehind(*cars[i], *cars[j]), GapBehind(*cars[j], *cars[i])});
    }
  }
}

void TrafficWatch::Report(Figures& figures) const {
  figures["cars"] = most_cars_;
  figures["real_cars"] = most_real_;
  figures["stuck_cars"] = stuck_.size();
  figures["crashed_cars"] = crashed_.size();
  figures["touching"] = touching_;
  figures["min_gap_m"] = std::isfinite(min_gap_) ? std::round(10.0 * min_gap_) / 10 : -1;
  figures["lowest_below_ground_m"] = std::round(100.0 * lowest_) / 100;
}

}  // namespace vandrel
