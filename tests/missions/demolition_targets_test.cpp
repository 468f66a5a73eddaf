/*
 * Tests what rockets do to the targets of the rocket missions: an obstacle that breaks into
 * pieces, a car that is thrown up and explodes on landing, and an aircraft that takes several hits
 * before it falls. The fixture's pod fires at the entries of its Targets list, and the targets
 * report through events that the tests count. Car and aircraft remove their own objects in the
 * end, so the tests keep a Ref, which turns false once the object is gone.
 */
#include "content/vehicles/cars/car.h"
#include "missions/actors/aircraft_ai.h"
#include "missions/actors/demolition_heli_cars_one.h"
#include "missions/actors/demolition_heli_object_one.h"
#include "missions/actors/demolition_heli_one.h"
#include "platform/car_controller.h"
#include "support/hovering_pod_test.h"

namespace vandrel {
namespace {

/// The targets of the rocket missions, ahead of the pod.
class DemolitionTargetTest : public HoveringPodTest {
 protected:
  /// `ahead` metres north of the pod, at its height.
  Vec3 Ahead(float ahead) const { return pod_->Owner().Position() + kForward * ahead; }

  /// Long enough for a rocket from a standing start to go 140 m.
  void FireAndWait() {
    pod_->Launch();
    RunFor(3);
  }

  // An empty object serves as the explosion, so a test can tell by its name that one was spawned.
  static Template Blast() {
    return {"Blast", [](Object&) {}};
  }
};

TEST_F(DemolitionTargetTest, AnObstacleFliesApartAtTheFirstRocketAndIgnoresTheNext) {
  Object& obstacle = Make("Obstacle", [&](Object& root) {
    root.SetPosition(Ahead(150));
    root.SetTag(kDemolitionTag);
    // The trigger box is 10 wide and encloses both pieces at x -2 and 2, so a rocket meets it
    // before it meets either of them.
    auto& trigger = root.Add<BoxCollider>();
    trigger.Size = {10, 8, 9};
    trigger.SetTrigger(true);
    for (const float x : {-2.0f, 2.0f}) {
      Object& piece = root.AddChild("Piece", {x, 0, 0});
      piece.SetTag(kDemolitionTag);
      piece.Add<RigidBody>();
      piece.Add<BoxCollider>().Size = {1, 1, 1};
    }
    root.Add<DemolitionHeliObjectOne>();
  });
  auto& target = *obstacle.Get<DemolitionHeliObjectOne>();
  int destroyed = 0;
  target.SetEventDestroy.Subscribe(target, [&] { ++destroyed; });
  pod_->Targets.emplace_back(target);
  RunFor(0.5f);
  // The target has gathered both pieces by itself, as the test does not fill AllChildren.
  ASSERT_EQ(target.AllChildren.size(), 2u);
  for (const Ref<RigidBody>& piece : target.AllChildren) {
    EXPECT_TRUE(piece->IsKinematic()) << "it stands still in the air until it is hit";
  }

  pod_->Launch();
  ASSERT_TRUE(RunUntil(3, [&] { return target.isDead; }));
  EXPECT_EQ(destroyed, 1);
  // The blow needs a few physics steps before it shows up as speed.
  RunFor(0.1f);
  for (const Ref<RigidBody>& piece : target.AllChildren) {
    EXPECT_FALSE(piece->IsKinematic());
    EXPECT_GT(piece->Velocity().y, 15) << "blown up and away";
  }
  RunFor(2);

  // Nothing is left alive, so the pod sends the next one the same way: through the dead trigger.
  FireAndWait();
  // With the three seconds of FireAndWait this makes 4.5, enough for the rocket to use up its
  // flight time and be reported as a miss.
  RunFor(1.5f);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(misses_, 1) << "it flew its time out";
}

TEST_F(DemolitionTargetTest, AGangsterCarLeapsAtOneRocketAndBlowsUpWhereItLands) {
  Object& car = Make("Gangster", [](Object& root) { BuildRoadCar(root, Config::CarEnum::Muscle); });
  // On a roof a little below the pod
  const Vec3 roof = Ahead(140) - kUp * 3.0f;
  AddBlock(roof, {40, 4, 40});
  Object& body = car.Child(0);
  // Places the car so that its design's Ground height is 0.2 above the roof. It settles that last
  // bit during the second that runs before the shot.
  body.SetPosition(roof + kUp * (0.2f - DesignOf(Config::CarEnum::Muscle).Ground));
  for (Collider* collider : body.GetAllBelow<Collider>()) collider->Owner().SetTag(kDemolitionTag);
  auto& target = body.Add<DemolitionHeliCarsOne>();
  target.Carcass = car;
  target.Car = body.Get<CarController>();
  target.BigExplosion = Blast();
  target.Aim = body.AddChild("Aim", kUp * (DesignOf(Config::CarEnum::Muscle).Ground + 0.8f));
  int destroyed = 0;
  target.SetEventDestroy.Subscribe(target, [&] { ++destroyed; });
  pod_->Targets.emplace_back(target);
  RunFor(1);

  const Ref<Object> carcass = car;
  pod_->Launch();
  ASSERT_TRUE(RunUntil(3, [&] { return target.isDead; }));
  // The hit itself counts as the destruction and cuts the drive. The explosion comes only when the
  // car lands.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(target.Car->DriveEnabled);
  EXPECT_EQ(misses_, 0);
  ASSERT_TRUE(RunUntil(8, [&] { return !carcass; })) << "it blows up as it comes down";
  // The explosion on landing must not report the destruction a second time.
  EXPECT_EQ(destroyed, 1);
  EXPECT_NE(Object::Find("Blast"), nullptr);
}

TEST_F(DemolitionTargetTest, TheHijackedAircraftTakesAHitForEachDamageAndFallsAtTheLast) {
  Object& aircraft = Make("Hijacked", [&](Object& root) {
    root.SetPosition(Ahead(140));
    root.Add<AircraftAI>();
    // Kinematic, so it hangs in the air without being flown until the last hit brings it down.
    root.Add<RigidBody>().SetKinematic(true);
    Object& hull = root.AddChild("Hull");
    hull.SetTag(kDemolitionTag);
    hull.Add<BoxCollider>().Size = {10, 2, 8};
    auto& target = root.Add<DemolitionHeliOne>();
    // Three hidden damage objects mean three hits: the first shot shows number 0, the second
    // number 1, and the third destroys the aircraft.
    for (int i = 0; i < 3; ++i) {
      target.AllImpact.emplace_back(root.AddChild("Damage"));
      target.AllImpact.back()->SetActive(false);
    }
    target.BigExplosion = Blast();
  });
  auto& target = *aircraft.Get<DemolitionHeliOne>();
  int impacts = 0, destroyed = 0;
  target.SetEventImpact.Subscribe(target, [&] { ++impacts; });
  target.SetEventDestroy.Subscribe(target, [&] { ++destroyed; });
  pod_->Targets.emplace_back(target);  // so that the rockets home, for a test that does not aim
  RunFor(0.5f);

  // The plain reference dangles once the aircraft has removed itself, so the wait at the end asks
  // this Ref.
  const Ref<Object> wreck = aircraft;
  for (int shot = 1; shot <= 2; ++shot) {
    FireAndWait();
    EXPECT_EQ(impacts, shot);
    EXPECT_TRUE(target.AllImpact[shot - 1]->IsActive());
    EXPECT_FALSE(target.AllImpact[shot]->IsActive());
  }
  EXPECT_FALSE(target.isDead);
  const Ref<DemolitionHeliOne> shot_down = target;  // it may be gone before the rocket's wait ends
  FireAndWait();
  // The last hit raises the destroy event in place of another impact, so the impacts stay at two.
  EXPECT_EQ(impacts, 2);
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(!shot_down || shot_down->isDead);
  EXPECT_EQ(misses_, 0);
  ASSERT_TRUE(RunUntil(8, [&] { return !wreck; })) << "it falls, and blows up on the ground";
  EXPECT_NE(Object::Find("Blast"), nullptr);
}

}  // namespace
}  // namespace vandrel
