#include "player/widgets/ctrl_button.h"
#include "support/hovering_pod_test.h"

namespace vandrel {
namespace {

/// Targets ahead of the pod, and where its rockets blow up.
class RocketPodTest : public HoveringPodTest {
 protected:
  /// A target of the pod's, tagged for demolition, `ahead` and `aside` metres from the pod, at its
  /// height.
  RocketTarget& AddTarget(float ahead, float aside) {
    const Vec3 at = pod_->Owner().Position() + Vec3(aside, 3, ahead);
    Object& block = AddBlock(at, Vec3(6), DefaultLayer).Owner();
    block.SetTag(kDemolitionTag);
    auto& target = block.Add<RocketTarget>();
    pod_->Targets.emplace_back(target);
    return target;
  }

  /// Where the last rocket blew up.
  [[nodiscard]] std::optional<Vec3> Fire() {
    pod_->Launch();
    for (float seconds = 0; seconds < 4.5f; seconds += Time::kStep) {
      RunFrames(1);
      if (Object* boom = Object::Find("Boom")) {
        const Vec3 where = boom->Position();
        boom->DestroyNow();
        return where;
      }
    }
    return std::nullopt;
  }
};

TEST_F(RocketPodTest, ARocketPassesZonesAndHomesOnTheNearestLiveTarget) {
  // A landing zone's trigger just ahead, which a rocket must fly through
  AddBlock(pod_->Owner().Position() + Vec3(0, 30, 20), {60, 60, 1}, DefaultLayer).SetTrigger(true);
  RocketTarget& near = AddTarget(200, 30);
  const RocketTarget& far = AddTarget(260, -40);

  const std::optional<Vec3> first = Fire();
  ASSERT_TRUE(first);
  EXPECT_THAT(*first, IsNear(near.Owner().Position(), 6));
  EXPECT_EQ(misses_, 0);

  near.isDead = true;
  near.Owner().SetActive(false);
  RunFor(2);
  const std::optional<Vec3> second = Fire();
  ASSERT_TRUE(second);
  EXPECT_THAT(*second, IsNear(far.Owner().Position(), 6));
  EXPECT_EQ(misses_, 0);
}

TEST_F(RocketPodTest, ARocketThatHitsNothingOrTheGroundIsAMiss) {
  const std::optional<Vec3> into_the_blue = Fire();
  ASSERT_TRUE(into_the_blue);
  EXPECT_GT(Distance(*into_the_blue, pod_->Owner().Position()), 200) << "it flew its 4 s";
  EXPECT_EQ(misses_, 1);

  // Nose down at the plain
  Hold(Key::Up, 2.5f);
  ASSERT_TRUE(Fire());
  EXPECT_EQ(misses_, 2);
}

TEST_F(RocketPodTest, ItFiresOnceEveryTwoSecondsAndReloadsAfterTheFourth) {
  pod_->Launch();
  pod_->Launch();
  EXPECT_FALSE(pod_->Loaded[0]->IsActive());
  EXPECT_TRUE(pod_->Loaded[1]->IsActive()) << "the second press came too soon";
  EXPECT_FALSE(Config::MyControl->goActionHeliFireBT->onOff);

  for (int i = 1; i < 4; ++i) {
    RunFor(2.05f);
    pod_->Launch();
  }
  EXPECT_FALSE(pod_->Loaded[3]->IsActive());
  RunFor(1.6f);
  for (const Ref<Object>& loaded : pod_->Loaded) EXPECT_TRUE(loaded->IsActive());
  RunFor(0.5f);
  EXPECT_TRUE(Config::MyControl->goActionHeliFireBT->onOff);
}

}  // namespace
}  // namespace vandrel
