#include "missions/blocks/rings.h"

#include "core/layers.h"
#include "platform/physics.h"
#include "support/scene_test.h"

namespace vandrel {
namespace {

/// Two rings of a chain, the first one lit, and a tally of what the chain reports.
class RingTest : public SceneTest {
 protected:
  RingTest() {
    Object& chain = Make("Chain", [this](Object& root) {
      auto& mat = root.Add<CheckMat>();
      mat.ValideEvent.Subscribe(root, [this] { ++passed_; });
      mat.MissEvent.Subscribe(root, [this] { ++missed_; });
      for (const char* name : {"Second", "First"}) {
        Object& ring = root.AddChild(name);
        ring.Add<MeshRenderer>();
        auto& check = ring.Add<CheckOne>();
        check.myCheckmat = mat;
        check.nextCheck = ring_;
        ring_ = check;
      }
    });
    second_ = chain.FindChild("Second")->Get<CheckOne>();
    ring_->startClignote();
  }

  Collider& Part(int layer) {
    Object& part = Make("Part", [layer](Object& it) { it.SetLayer(layer); });
    return part.Add<BoxCollider>();
  }

  Ref<CheckOne> ring_, second_;
  int passed_ = 0, missed_ = 0;
};

TEST_F(RingTest, TheActiveRingReportsItsPassingOnceHoweverOftenItIsEntered) {
  // Its listener leaves it lit and shown; three colliders of one vehicle enter, then enter again.
  std::vector<Collider*> vehicle{&Part(PlayerVehicleLayer), &Part(PlayerVehicleLayer),
                                 &Part(PlayerVehicleLayer)};
  for (int pass = 0; pass < 2; ++pass) {
    for (Collider* part : vehicle) ring_->OnTriggerEnter(*part);
  }
  EXPECT_EQ(passed_, 1);
  EXPECT_EQ(missed_, 0);
  EXPECT_FALSE(ring_->listeningToCollisions);
}

TEST_F(RingTest, ARingFurtherOnReportsEachMissAndOnlyThePlayerCounts) {
  for (int i = 0; i < 3; ++i) second_->OnTriggerEnter(Part(PlayerVehicleLayer));
  second_->OnTriggerEnter(Part(0));
  ring_->OnTriggerEnter(Part(0));
  EXPECT_EQ(missed_, 3);
  EXPECT_EQ(passed_, 0);

  ring_->OnTriggerEnter(Part(PlayerCharacterLayer));  // on foot
  EXPECT_EQ(passed_, 1);
}

}  // namespace
}  // namespace vandrel
