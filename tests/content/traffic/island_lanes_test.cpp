#include "content/traffic/island_lanes.h"

#include <map>
#include <set>

#include "content/island/island.h"
#include "content/traffic/traffic_car.h"
#include "platform/physics.h"
#include "support/scene_test.h"
#include "world/ts_simple_car.h"

namespace vandrel {
namespace {

/// A car's outline on the ground, as the middle and the half lengths along and across it.
struct Footprint {
  Vec2 Middle, Along, Across;
};

Footprint CarOn(const TrafficLanes& lanes, int lane, float along) {
  constexpr float kHalfLength = 2.25f, kHalfWidth = 1;  // metres
  const Vec3 at = lanes.PointAt(lane, along), way = lanes.DirectionAt(lane, along);
  const Vec2 forward = Normalized(Vec2(way.x, way.z));
  return {{at.x, at.z}, forward * kHalfLength, Vec2(forward.y, -forward.x) * kHalfWidth};
}

bool Overlap(const Footprint& a, const Footprint& b) {
  for (const Vec2 axis : {a.Along, a.Across, b.Along, b.Across}) {
    const Vec2 unit = Normalized(axis);
    const float reach = std::abs(Dot(a.Along, unit)) + std::abs(Dot(a.Across, unit)) +
                        std::abs(Dot(b.Along, unit)) + std::abs(Dot(b.Across, unit));
    if (std::abs(Dot(b.Middle - a.Middle, unit)) > reach) return false;
  }
  return true;
}

class IslandLanes : public SceneTest {
 protected:
  IslandLanes() : lanes_(vandrel::IslandLanes(Island())) {
    Make("Scene", [](Object& scene) { BuildIsland(scene); });
  }

  std::shared_ptr<const TrafficLanes> lanes_;
};

TEST_F(IslandLanes, EveryLaneLeadsOnFromCloseByAndLiesOnTheRoad) {
  ASSERT_GT(lanes_->Count(), 100);
  const TSSimpleCar probe;
  for (int lane = 0; lane < lanes_->Count(); ++lane) {
    const TrafficLane& line = (*lanes_)[lane];
    ASSERT_FALSE(line.Next.empty()) << lane;
    for (const int next : line.Next) {
      EXPECT_LT(Distance(line.Points.back(), (*lanes_)[next].Points.front()), 25) << lane;
    }
    for (float along = 0; along < lanes_->LengthOf(lane); along += 20) {
      const Vec3 point = lanes_->PointAt(lane, along);
      // What a far-range car's ground probe would find there.
      const auto ground = Physics::Raycast(point + kUp * 3.0f, -kUp, 6, probe.layerMask);
      ASSERT_TRUE(ground) << lane << " at " << along;
      EXPECT_NEAR(ground->Point.y, point.y, 0.4f) << lane << " at " << along;
    }
  }
}

TEST_F(IslandLanes, NoTurnIsSharperToTheRightThanACarCanTake) {
  // Where two roads meet at a narrow angle, a car coming in on one cannot double back onto the
  // other: at full lock it would run over the road's edge and round in circles.
  int sharp = 0;
  for (int lane = 0; lane < lanes_->Count(); ++lane) {
    const TrafficLane& from = (*lanes_)[lane];
    const Vec3 in = ProjectOnPlane(lanes_->DirectionAt(lane, lanes_->LengthOf(lane)), kUp);
    for (const int next : from.Next) {
      const Vec3 out = ProjectOnPlane(lanes_->DirectionAt(next, 0), kUp);
      const float turn = Angle(in, out);
      if (Cross(in, out).y > 0) {
        EXPECT_LE(turn, 120) << lane << " to " << next;
      }
      if (turn > 120) ++sharp;
    }
  }
  // Those roads still let a car turn sharply the other way, round the junction's middle.
  EXPECT_GT(sharp, 0);
}

TEST_F(IslandLanes, ACarWaitingAtAJunctionIsClearOfTheCarsThatLeaveIt) {
  constexpr float kWaitsShortOfTheEnd = 5;  // metres, where the driver waits its turn
  constexpr float kLeaving = 12;            // metres into a lane, past which it is clear
  std::map<int, std::set<int>> leaving;     // by junction
  for (int lane = 0; lane < lanes_->Count(); ++lane) {
    const int junction = (*lanes_)[lane].Junction;
    if (junction >= 0) {
      const std::vector<int>& next = (*lanes_)[lane].Next;
      leaving[junction].insert(next.begin(), next.end());
    }
  }
  for (int lane = 0; lane < lanes_->Count(); ++lane) {
    const int junction = (*lanes_)[lane].Junction;
    if (junction < 0) continue;
    const Footprint waiting = CarOn(*lanes_, lane, lanes_->LengthOf(lane) - kWaitsShortOfTheEnd);
    for (const int other : leaving[junction]) {
      for (float along = 0; along <= kLeaving; along += 1) {
        EXPECT_FALSE(Overlap(waiting, CarOn(*lanes_, other, along)))
            << lane << " beside " << other << " at " << along;
      }
    }
  }
}

TEST_F(IslandLanes, TheRaceCircuitHasNoTraffic) {
  const Road& circuit = Island().RoadNamed("track.circuit");
  for (size_t i = 0; i < circuit.Line.size(); i += 5) {
    for (int lane = 0; lane < lanes_->Count(); ++lane) {
      for (const Vec3 point : (*lanes_)[lane].Points)
        ASSERT_GT(Distance(point, circuit.Line[i]), circuit.Width / 2) << lane;
    }
  }
}

TEST_F(IslandLanes, EveryKindOfCarHasItsWheelsItsSmokeAndItsEngine) {
  for (const Template& kind : TrafficCarTemplates()) {
    Object& car = Instantiate(kind, Pose{{0, 1000, 0}, kNoRotation});
    EXPECT_EQ(car.Tag(), kTrafficCarTag) << kind.Name;
    const TSSimpleCar& rules = *car.Get<TSSimpleCar>();
    EXPECT_GE(rules.FrontWheels.size(), 2) << kind.Name;
    EXPECT_GE(rules.BackWheels.size(), 2) << kind.Name;
    EXPECT_TRUE(rules.crashedSmokes) << kind.Name;
    EXPECT_TRUE(car.Get<AudioSource>()) << kind.Name;
    car.DestroyNow();
  }
}

}  // namespace
}  // namespace vandrel
