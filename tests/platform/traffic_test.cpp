/*
 * Drives simple cars over small hand-made lane networks and checks how they follow lanes, queue,
 * take turns at junctions and are handed out by the spawner. A car's TrafficAI passes steering,
 * brake and throttle to BicycleCar through a callback and asks for its speed through another;
 * BicycleCar then moves the object. Lanes are lists of points joined by Next indices. Time runs at
 * 50 steps a second, and several tests keep the worst value over all steps, such as the smallest
 * gap, because a brief collision would not show at the end.
 */
#include "platform/traffic.h"

#include "platform/physics.h"
#include "platform/render.h"
#include "support/scene_test.h"

namespace vandrel {
namespace {

/// A car as simple as can be: a bicycle on the ground plane that does what its TrafficAI says.
class BicycleCar : public Component {
 public:
  float TopSpeed = 12;  ///< m/s
  float Speed = 0;

  // Connects the car with the TrafficAI on its own object: the first callback stores the latest
  // controls for OnStep, the second hands back the speed through its reference. The AI has to be
  // on the object before this runs.
  void OnStart() override {
    auto& ai = *Owner().Get<TrafficAI>();
    ai.DrivingUpdates.emplace_back([this](float steering, float brake, float throttle, bool) {
      steering_ = steering, brake_ = brake, throttle_ = throttle;
    });
    ai.SpeedQueries.emplace_back([this](float& speed) { speed = Speed; });
  }

  void OnStep() override {
    const float dt = Time::Delta();
    // Full throttle adds 3 m/s each second and full brake takes off 6, so a car at 12 m/s needs 2
    // s and 12 m to stop. With a TopSpeed of 0 it stays where it is.
    Speed = Clamp(Speed + (3 * throttle_ - 6 * brake_) * dt, 0, TopSpeed);
    // The turn rate of a bicycle with 2.7 m between its axles. At steering 1 the wheel stands at
    // 45 degrees, whose tangent is 1, so the circle has a radius of 2.7 m at every speed.
    const float turn = Speed * std::tan(Radians(45 * steering_)) / 2.7f;  // rad/s
    Owner().Rotate({0, Degrees(turn * dt), 0});
    Owner().SetPosition(Owner().Position() + Owner().Forward() * (Speed * dt));
  }

 private:
  float steering_ = 0, brake_ = 0, throttle_ = 0;
};

/// A body that is none of the spawner's cars, such as the player's: it drives straight ahead at
/// `Speed` m/s.
class Driven : public Component {
 public:
  float Speed = 0;

  void OnStep() override {
    Owner().SetPosition(Owner().Position() + Owner().Forward() * (Speed * Time::Delta()));
  }
};

Template Bicycle(float top_speed = 12) {
  return {"Bicycle", [=](Object& car) {
            car.Add<TrafficNavigation>();
            car.Add<TrafficAI>();
            car.Add<BicycleCar>().TopSpeed = top_speed;
          }};
}

std::vector<Vec3> Line(Vec3 from, Vec3 to) {
  std::vector<Vec3> points;
  // Eleven points, evenly spaced: a lane of 100 m has one every 10 m.
  for (int i = 0; i <= 10; ++i) points.push_back(Lerp(from, to, i / 10.0f));
  return points;
}

class Traffic : public SceneTest {
 protected:
  TrafficSpawner& Spawner(std::shared_ptr<const TrafficLanes> lanes, Object* center) {
    return *Make("TrafficCarsContainer", [&](Object& object) {
              auto& spawner = object.Add<TrafficSpawner>();
              spawner.Lanes = std::move(lanes);
              spawner.Center = center;
            }).Get<TrafficSpawner>();
  }

  /// A car of the spawner's, put on a lane by hand.
  static Object& PutOn(TrafficSpawner& spawner, const Template& kind, int lane, float along) {
    Object& car = Instantiate(kind, &spawner.Owner());
    auto& nav = *car.Get<TrafficNavigation>();
    nav.Lanes = spawner.Lanes;
    // Navigation and pose are set separately and must agree, or the car would begin off its lane.
    nav.Place(lane, along);
    car.SetPose(
        {nav.Lanes->PointAt(lane, along), LookRotation(nav.Lanes->DirectionAt(lane, along))});
    return car;
  }

  static float Bumpers(const Object& back, const Object& front) {
    // Takes half a length of 4.5 m off at each end, so it is exact for two such cars in line and
    // below 0 when they overlap.
    return Distance(back.Position(), front.Position()) - 4.5f;
  }
};

TEST_F(Traffic, LanesAreMeasuredAlongTheirPointsAndRefuseBrokenLinks) {
  const TrafficLanes lanes({{.Points = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, .Next = {0}}});
  EXPECT_FLOAT_EQ(lanes.LengthOf(0), 20);
  EXPECT_THAT(lanes.PointAt(0, 15), IsNear(Vec3(5, 0, 10), 1e-4f));
  EXPECT_THAT(lanes.DirectionAt(0, 15), IsNear(kRight, 1e-4f));
  // The nearest point is (3, 0, 10), 13 along. With the search limited to 0 to 8 the answer stops
  // at 8.
  EXPECT_FLOAT_EQ(lanes.Nearest(0, {3, 0, 14}, 0, 20), 13);
  EXPECT_FLOAT_EQ(lanes.Nearest(0, {3, 0, 14}, 0, 8), 8);

  EXPECT_THROW(TrafficLanes({{.Points = {kZero}}}), std::invalid_argument);
  EXPECT_THROW(TrafficLanes({{.Points = {kZero, kForward}, .Next = {1}}}), std::invalid_argument);
}

TEST_F(Traffic, ACarFollowsItsLanesRoundACornerAndKeepsToThem) {
  // The second lane starts 6 m to the side and 6 m beyond the end of the first, so the car has to
  // cross a gap while it turns.
  const auto lanes = std::make_shared<const TrafficLanes>(std::vector<TrafficLane>{
      {.Points = Line({0, 0, 0}, {0, 0, 100}), .SpeedLimit = 30, .Next = {1}},
      {.Points = Line({6, 0, 106}, {106, 0, 106}), .SpeedLimit = 80}});
  TrafficSpawner& spawner = Spawner(lanes, nullptr);
  Object& car = PutOn(spawner, Bicycle(), 0, 10);
  auto& nav = *car.Get<TrafficNavigation>();
  float widest = 0;
  for (int second = 0; second < 25; ++second) {
    RunFor(1);
    widest = std::max(widest, nav.OffLane());
  }
  EXPECT_EQ(nav.Lane(), 1);
  EXPECT_EQ(nav.SpeedLimit, 80);
  EXPECT_LT(widest, 3.5f);  // it cuts the corner a little
  EXPECT_NEAR(car.Position().z, 106, 0.5f);
}

TEST_F(Traffic, ACarIsFollowedOverTheWayAcrossToTheNextLane) {
  // A sharp left turn: the way across from one lane's end to the next one's start is 10 m long.
  const auto lanes = std::make_shared<const TrafficLanes>(
      std::vector<TrafficLane>{{.Points = Line({0, 0, -100}, {0, 0, 0}), .Next = {1}},
                               {.Points = Line({-6, 0, 8}, {-6, 0, -92})}});
  Object& car = Make("Car", [](Object& object) { object.Add<TrafficNavigation>(); });
  auto& nav = *car.Get<TrafficNavigation>();
  nav.Lanes = lanes;
  nav.Place(0, 95);
  const Vec3 across = Normalized(Vec3(-6, 0, 8)), aside = Cross(kUp, across);
  for (const float over : {0.0f, 2.0f, 4.0f, 6.0f}) {
    nav.Follow(across * over + aside * 0.5f);
    ASSERT_EQ(nav.Lane(), 0) << over;
    // The way across counts as a continuation of lane 0, so 2 m beyond its 100 m gives 102.
    EXPECT_NEAR(nav.Along(), 100 + over, 0.01f);
    EXPECT_NEAR(nav.OffLane(), 0.5f, 0.01f) << over;
    // What it steers for keeps ahead of it, and it is not let off its turn at the junction.
    EXPECT_THAT(nav.PointAhead(3), IsNear(across * (over + 3), 1e-3f)) << over;
    // The sum is 14 m past the lane's end each time: 10 m across, then 4 m down the next lane,
    // from z = 8 to 4.
    EXPECT_THAT(nav.PointAhead(14 - over), IsNear(Vec3(-6, 0, 4), 1e-3f)) << over;
    EXPECT_LE(nav.ToLaneEnd(), 0);
  }
  // This point is 0.5 m from the next lane but 0.8 m from the way across, and 2 m along from that
  // lane's start.
  nav.Follow({-5.5f, 0, 6});  // cut the corner onto the next lane
  EXPECT_EQ(nav.Lane(), 1);
  EXPECT_NEAR(nav.Along(), 2, 0.01f);
  EXPECT_NEAR(nav.OffLane(), 0.5f, 0.01f);
}

TEST_F(Traffic, ACarSlowsBehindASlowOneAndNeverRunsIntoIt) {
  const auto lanes = std::make_shared<const TrafficLanes>(
      std::vector<TrafficLane>{{.Points = Line({0, 0, 0}, {0, 0, 1000}), .SpeedLimit = 80}});
  TrafficSpawner& spawner = Spawner(lanes, nullptr);
  // Starts 50 m ahead and never goes faster than 4 m/s, so the other catches up and has to settle
  // at that speed.
  Object& slow = PutOn(spawner, Bicycle(4), 0, 60);
  Object& fast = PutOn(spawner, Bicycle(), 0, 10);
  float closest = kInfinity;
  for (int step = 0; step < 50 * 90; ++step) {
    RunFrames(1);
    closest = std::min(closest, Bumpers(fast, slow));
  }
  EXPECT_GT(closest, 1.5f);
  EXPECT_LT(Bumpers(fast, slow), 12);  // it caught up, and follows
  EXPECT_NEAR(fast.Get<BicycleCar>()->Speed, 4, 0.5f);
}

TEST_F(Traffic, ACarKeepsBehindAnotherRoadUserThatSlowsAndStops) {
  constexpr int kRoadUserLayer = 8;
  const auto lanes = std::make_shared<const TrafficLanes>(
      std::vector<TrafficLane>{{.Points = Line({0, 0, 0}, {0, 0, 1000}), .SpeedLimit = 80}});
  Object& other = Make("Player", [](Object& object) {
    object.SetPosition({0, 0.5f, 60});
    object.SetLayer(kRoadUserLayer);
    object.Add<BoxCollider>().Size = {2, 1.5f, 4.5f};
    object.Add<RigidBody>().SetKinematic(true);
    object.Add<Driven>().Speed = 4;
  });
  TrafficSpawner& spawner = Spawner(lanes, &other);
  // The other body has no TrafficAI; its layer in this mask marks it as something to heed.
  spawner.OtherRoadUsers = MaskOf(kRoadUserLayer);
  Object& car = PutOn(spawner, Bicycle(), 0, 10);
  float closest = kInfinity;
  const auto drive = [&](float seconds) {
    // 50 steps make a second. The smallest gap carries over from one call to the next, so it
    // covers both the following and the stop.
    for (int step = 0; step < seconds * 50; ++step) {
      RunFrames(1);
      closest = std::min(closest, Bumpers(car, other));
    }
  };
  drive(60);
  EXPECT_LT(Bumpers(car, other), 12);  // it caught up, and follows
  EXPECT_NEAR(car.Get<BicycleCar>()->Speed, 4, 0.5f);
  other.Get<Driven>()->Speed = 0;
  drive(15);
  EXPECT_GT(closest, 1.5f);
  EXPECT_LT(car.Get<BicycleCar>()->Speed, 0.1f);

  // One that hovers high above the road is in nobody's way.
  other.SetPosition(other.Position() + kUp * 20.0f);
  RunFor(2);
  EXPECT_GT(car.Get<BicycleCar>()->Speed, 1);
}

TEST_F(Traffic, ACarStopsForAnotherRoadUserThatComesAtItBesideItsLane) {
  constexpr int kRoadUserLayer = 8;
  const auto lanes = std::make_shared<const TrafficLanes>(
      std::vector<TrafficLane>{{.Points = Line({0, 0, 0}, {0, 0, 1000}), .SpeedLimit = 50}});
  Object& other = Make("Player", [](Object& object) {
    // It faces the car and stands still. At x = 1.9 and 2 m wide it reaches in to x = 0.9, close
    // to the line that the car follows, though its middle is beside the lane.
    object.SetPose({{1.9f, 0.5f, 60}, LookRotation(-kForward)});
    object.SetLayer(kRoadUserLayer);
    object.Add<BoxCollider>().Size = {2, 1.5f, 4.5f};
    object.Add<RigidBody>().SetKinematic(true);
  });
  TrafficSpawner& spawner = Spawner(lanes, &other);
  spawner.OtherRoadUsers = MaskOf(kRoadUserLayer);
  Object& car = PutOn(spawner, Bicycle(), 0, 10);
  RunFor(30);
  EXPECT_GT(other.Position().z - car.Position().z, 4.5f);
  EXPECT_LT(car.Get<BicycleCar>()->Speed, 0.1f);
}

TEST_F(Traffic, ACarStopsShortOfTheTailOfALorryThatStandsAskewBesideItsLane) {
  const auto lanes = std::make_shared<const TrafficLanes>(
      std::vector<TrafficLane>{{.Points = Line({0, 0, 0}, {0, 0, 1000}), .SpeedLimit = 50},
                               {.Points = Line({20, 0, 0}, {20, 0, 1000})}});
  TrafficSpawner& spawner = Spawner(lanes, nullptr);
  // Turned 50 degrees off the lane, its middle 3.2 m beside it and its tail over it.
  Object& lorry = PutOn(spawner, Bicycle(0), 1, 60);
  lorry.Get<TrafficAI>()->BodyLength = 8.2f;
  const Vec3 heading{std::sin(Radians(50)), 0, std::cos(Radians(50))};
  lorry.SetPose({{3.2f, 0, 60}, LookRotation(heading)});
  // Half of 8.2 m back from the middle: x is 3.2 - 4.1 * sin(50 degrees), about 0.06, and z is
  // about 57.4.
  const Vec3 tail = lorry.Position() - heading * 4.1f;
  ASSERT_LT(std::abs(tail.x), 0.2f);
  Object& car = PutOn(spawner, Bicycle(), 0, 10);
  RunFor(30);
  EXPECT_LT(car.Position().z + 4.5f / 2, tail.z - 0.5f);
  EXPECT_LT(car.Get<BicycleCar>()->Speed, 0.1f);
}

TEST_F(Traffic, CarsTakeTurnsAtAJunctionAndTheSecondWaitsBeforeIt) {
  // Two lanes that meet at right angles in a third.
  const auto lanes = std::make_shared<const TrafficLanes>(std::vector<TrafficLane>{
      {.Points = Line({0, 0, -100}, {0, 0, -8}), .Junction = 0, .Next = {2}},
      {.Points = Line({-100, 0, 0}, {-8, 0, 0}), .Junction = 0, .Next = {2}},
      {.Points = Line({0, 0, 8}, {0, 0, 300})}});
  TrafficSpawner& spawner = Spawner(lanes, nullptr);
  // Both start 62 m before the end of equally long lanes, so neither has a head start to the
  // junction.
  Object& south = PutOn(spawner, Bicycle(), 0, 30);
  Object& west = PutOn(spawner, Bicycle(), 1, 30);
  float closest = kInfinity;
  bool both_inside = false;
  const auto inside = [](const Object& car) { return Length(car.Position()) < 8; };
  for (int step = 0; step < 50 * 40; ++step) {
    RunFrames(1);
    closest = std::min(closest, Bumpers(south, west));
    both_inside = both_inside || (inside(south) && inside(west));
  }
  EXPECT_FALSE(both_inside);
  EXPECT_GT(closest, 1);
  EXPECT_EQ(south.Get<TrafficNavigation>()->Lane(), 2);
  EXPECT_EQ(west.Get<TrafficNavigation>()->Lane(), 2);
}

TEST_F(Traffic, ACarWaitsAtAJunctionWhileAnotherRoadUserIsInItOrAtItsEdge) {
  constexpr int kRoadUserLayer = 8;
  const auto lanes = std::make_shared<const TrafficLanes>(
      std::vector<TrafficLane>{
          {.Points = Line({0, 0, -100}, {0, 0, -8}), .Junction = 0, .Next = {1}},
          {.Points = Line({0, 0, 8}, {0, 0, 300})}},
      std::vector<Vec3>{kZero});
  // Waiting to come out of a side road, out of the car's way.
  Object& other = Make("Player", [](Object& object) {
    // Its front is at x = -12 + 2.25 = -9.75, near the junction's centre at the origin but clear
    // of the lane at x = 0.
    object.SetPose({{-12, 0.5f, 4}, LookRotation(kRight)});
    object.SetLayer(kRoadUserLayer);
    object.Add<BoxCollider>().Size = {2, 1.5f, 4.5f};
    object.Add<RigidBody>().SetKinematic(true);
  });
  TrafficSpawner& spawner = Spawner(lanes, &other);
  spawner.OtherRoadUsers = MaskOf(kRoadUserLayer);
  Object& car = PutOn(spawner, Bicycle(), 0, 40);
  RunFor(30);
  EXPECT_LT(car.Position().z, -8);
  EXPECT_LT(car.Get<BicycleCar>()->Speed, 0.1f);

  other.SetPosition({-60, 0.5f, 4});  // gone
  RunFor(15);
  EXPECT_EQ(car.Get<TrafficNavigation>()->Lane(), 1);
}

TEST_F(Traffic, ALongCarWaitsItsTurnWithItsFrontWhereAShortOnesStands) {
  const auto lanes = std::make_shared<const TrafficLanes>(std::vector<TrafficLane>{
      {.Points = Line({-3, 0, -100}, {-3, 0, -8}), .Junction = 0, .Next = {2}},
      {.Points = Line({3, 0, -100}, {3, 0, -8}), .Junction = 0, .Next = {2}},
      {.Points = Line({0, 0, 8}, {0, 0, 300})}});
  TrafficSpawner& spawner = Spawner(lanes, nullptr);
  // A car that stands in the junction.
  ASSERT_TRUE(spawner.Claim(0, *PutOn(spawner, Bicycle(0), 2, 0).Get<TrafficAI>()));
  Object& saloon = PutOn(spawner, Bicycle(), 0, 40);
  Object& lorry = PutOn(spawner, Bicycle(), 1, 40);
  lorry.Get<TrafficAI>()->BodyLength = 8.2f;
  RunFor(30);
  const float saloon_front = saloon.Position().z + 4.5f / 2;
  EXPECT_LT(saloon_front, -8 - 1.5f);
  // If cars lined up by their middles, the fronts would be 4.1 - 2.25 = 1.85 m apart and this
  // would fail.
  EXPECT_NEAR(lorry.Position().z + 8.2f / 2, saloon_front, 0.5f) << saloon_front;
}

TEST_F(Traffic, CarsTurnBackRoundALoopOneAtATime) {
  // A road that ends: in along its right half, round a loop to the left, and back out.
  constexpr float kRadius = 10;
  std::vector<Vec3> loop;
  // Half a circle in 16 stretches from (10, 0, 0) through (0, 0, 10) to (-10, 0, 0), about 31 m
  // long.
  for (int i = 0; i <= 16; ++i) {
    const float turn = kPi * static_cast<float>(i) / 16;
    loop.push_back({kRadius * std::cos(turn), 0, kRadius * std::sin(turn)});
  }
  const auto lanes = std::make_shared<const TrafficLanes>(std::vector<TrafficLane>{
      {.Points = Line({kRadius, 0, -150}, {kRadius, 0, 0}), .Junction = 0, .Next = {1}},
      {.Points = loop, .Next = {2}},
      {.Points = Line({-kRadius, 0, 0}, {-kRadius, 0, -300})}});
  TrafficSpawner& spawner = Spawner(lanes, nullptr);
  std::vector<Object*> cars;
  for (const float along : {100.0f, 85.0f, 70.0f})
    cars.push_back(&PutOn(spawner, Bicycle(), 0, along));
  int most_in_loop = 0;
  for (int step = 0; step < 50 * 90; ++step) {
    RunFrames(1);
    const auto in_loop = std::ranges::count_if(
        cars, [](const Object* car) { return car->Get<TrafficNavigation>()->Lane() == 1; });
    most_in_loop = std::max(most_in_loop, static_cast<int>(in_loop));
  }
  // Exactly 1: more would be cars sharing the loop, and 0 would mean that none was ever seen in
  // it.
  EXPECT_EQ(most_in_loop, 1);
  for (const Object* car : cars) EXPECT_EQ(car->Get<TrafficNavigation>()->Lane(), 2);
}

TEST_F(Traffic, TheSpawnerFillsTheRoadsRoundThePlayerAndMovesThemWithIt) {
  const auto lanes = std::make_shared<const TrafficLanes>(
      std::vector<TrafficLane>{{.Points = Line({0, 0, -2000}, {0, 0, 2000}), .SpeedLimit = 50},
                               {.Points = Line({8, 0, 2000}, {8, 0, -2000}), .SpeedLimit = 50}});
  Object& player = Make("Player");
  TrafficSpawner& spawner = Spawner(lanes, &player);
  spawner.Cars = {Bicycle()};
  spawner.CarAmount = 6;
  // The fleet also holds cars that are not running, so they are filtered out here.
  const auto running = [&] {
    std::vector<Object*> cars;
    for (const Ref<TrafficAI>& car : spawner.Fleet()) {
      if (car->IsRunning()) cars.push_back(&car->Owner());
    }
    return cars;
  };
  const auto farthest = [&] {
    float most = 0;
    for (const Object* car : running())
      most = std::max(most, Distance(car->Position(), player.Position()));
    return most;
  };

  RunFor(1);
  EXPECT_EQ(running().size(), 6);
  for (const Object* car : running()) {
    // New cars appear neither close to the player nor right at the distance where they would be
    // taken away again.
    EXPECT_GT(Distance(car->Position(), player.Position()), spawner.CloserRange);
    EXPECT_LT(Distance(car->Position(), player.Position()),
              spawner.MaxDistance - spawner.SpawnOffset);
  }

  player.SetPosition({0, 0, 1200});
  RunFor(1);
  EXPECT_EQ(running().size(), 6);
  EXPECT_LT(farthest(), spawner.MaxDistance);

  for (int second = 0; second < 120; ++second) {  // walks along the road
    player.SetPosition(player.Position() - kForward * 5.0f);
    RunFor(1);
    // The 15 m allow for a car that has crossed the limit and has not yet been moved.
    EXPECT_LT(farthest(), spawner.MaxDistance + 15) << second;
  }
  EXPECT_EQ(running().size(), 6);

  spawner.CarAmount = 2;
  RunFor(1);
  EXPECT_EQ(running().size(), 2);
  EXPECT_EQ(spawner.Fleet().size(), 6);
}

TEST_F(Traffic, ACarStuckBesideThePlayerGoesWhenUnseenOrAfterALongWhile) {
  // A road that leads nowhere, with the player at its end; the car drives there and stands.
  const auto lanes = std::make_shared<const TrafficLanes>(
      std::vector<TrafficLane>{{.Points = Line({0, 0, 0}, {0, 0, 400}), .SpeedLimit = 50}});
  Object& player = Make("Player", [](Object& object) { object.SetPosition({4, 0, 395}); });
  TrafficSpawner& spawner = Spawner(lanes, &player);
  spawner.Cars = {Bicycle()};
  spawner.CarAmount = 1;
  const auto stuck_nearby = [&](TrafficAI& car) {
    return Distance(car.Owner().Position(), player.Position()) < spawner.CloserRange &&
           car.StuckSeconds() > 0;
  };
  // The seconds for which it stood beside the player before it went.
  const auto stood = [&] {
    float longest = 0;
    // Runs up to 200 s and remembers the longest stuck time while the car is near. The first step
    // on which it is gone, or moving again, ends the search; infinity means that it never went,
    // which fails the comparison.
    for (int step = 0; step < 50 * 200; ++step) {
      RunFrames(1);
      TrafficAI& car = *spawner.Fleet().at(0);
      if (stuck_nearby(car)) longest = std::max(longest, car.StuckSeconds());
      if (longest > 0 && !stuck_nearby(car)) return longest;
    }
    return kInfinity;
  };
  EXPECT_NEAR(stood(), spawner.ReplaceAfter, 1);

  // Seen by the camera, it stays for longer.
  Make("Camera", [&](Object& camera) {
    // Stands 20 m before the road's end and looks along it, so the waiting car is in view.
    camera.SetPose({{0, 2, 380}, LookRotation(kForward)});
    camera.Add<Camera>();
  });
  EXPECT_NEAR(stood(), spawner.ClearAfter, 1);
}

TEST_F(Traffic, ACarIsToldOnceWhenItComesNearAndOnceWhenItGoesAway) {
  const auto lanes = std::make_shared<const TrafficLanes>(
      std::vector<TrafficLane>{{.Points = Line({0, 0, -2000}, {0, 0, 2000}), .SpeedLimit = 50}});
  Object& player = Make("Player");
  TrafficSpawner& spawner = Spawner(lanes, &player);
  spawner.Cars = {Bicycle()};
  spawner.CarAmount = 1;
  // One frame lets the spawner make its car, which has to exist before callbacks can be hung on
  // it.
  RunFrames(1);
  TrafficAI& car = *spawner.Fleet().at(0);
  ASSERT_TRUE(car.IsRunning());
  int near = 0, far = 0;
  // Counters rather than flags, so that a callback repeated on each step is caught.
  car.CloserRangeCallback = [&] { ++near; };
  car.FarRangeCallback = [&] { ++far; };

  // Beside the road, a little ahead of the car.
  const auto& nav = *car.Owner().Get<TrafficNavigation>();
  // 40 m ahead and 4 m aside: the car comes near, drives past and leaves the player behind.
  player.SetPosition(lanes->PointAt(0, nav.Along() + 40) + kRight * 4.0f);
  RunFor(4);
  EXPECT_EQ(near, 1);
  EXPECT_EQ(far, 0);
  RunFor(4);
  EXPECT_EQ(near, 1);
  EXPECT_EQ(far, 1);
}

}  // namespace
}  // namespace vandrel
