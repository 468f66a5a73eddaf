/*
 * Tests the tools slung below a mission helicopter and the things they act on: the bucket with its
 * fires, and the magnet with its loads and delivery platform. SlungToolTest supplies the display
 * and cues that these props report to, and MagnetTest adds a magnet, two loads, a platform and
 * counters on their events. The first test flies a helicopter with key presses and real physics.
 * The others call entry points such as OnTriggerEnter, EjectWater and AttachObject directly, so
 * they need no flight.
 */
#include "content/missions/slung_tools.h"

#include "content/missions/fires.h"
#include "content/screens/cues.h"
#include "missions/actors/aimant.h"
#include "missions/actors/bucket.h"
#include "missions/actors/bucket_aircraft.h"
#include "missions/actors/canadair_fire.h"
#include "missions/scripts/canadair_main.h"
#include "player/widgets/ctrl_button.h"
#include "support/helicopter_test.h"
#include "ui/hud/mission_gui.h"

namespace vandrel {
namespace {

/// A helicopter mission's props, with the display and the sounds that they report to.
class SlungToolTest : public HelicopterTest {
 protected:
  SlungToolTest() {
    Object& hud = Make("Hud");
    auto& gui = hud.Add<MissionGui>();
    gui.progressBar = hud.AddChild("Bar").Add<Image>();
    gui.txtLabel3 = hud.AddChild("Label").Add<Label>();
    gui.spriteLabel3 = hud.AddChild("Icon").Add<Image>();
    Config::MyManageDialog->myMissionGui = gui;
    Vandrel& world = *Config::MyVandrel;
    // All cues share one sound, since what matters here is which source is playing.
    for (Ref<AudioSource>* cue :
         {&world.audioOK, &world.audioKO, &world.audioLink, &world.audioOn, &world.audioOff}) {
      *cue = AddCue(hud, Cues().Good);
    }
  }

  const MissionGui& Hud() const { return *Config::MyManageDialog->myMissionGui; }
};

TEST_F(SlungToolTest, TheBucketHangsBelowTheHelicopterAndFillsInWaterUntilFull) {
  Ref<Bucket> found;
  Make("Mission", [&](Object& mission) { found = AddBucket(mission); });
  Bucket& bucket = *found;
  Launch(Id::Ecureuil, kSea, 30);
  // As a trigger the sea no longer holds things up, so the bucket can sink into it.
  sea_->SetTrigger(true);  // as the mission opens the water
  RunFor(3);
  EXPECT_NEAR(Where().y - bucket.Owner().Position().y, 14, 2) << "it hangs on its rope";
  Press(Key::S);
  ASSERT_TRUE(RunUntil(20, [&] { return bucket.isInWater; })) << "it reaches the water";
  Release(Key::S);
  // Seen from above, the bucket must still be close under the helicopter and not dragged off to
  // one side.
  EXPECT_LT(Length(Utils::ProjectXZ(bucket.Owner().Position() - Where())), 4);

  const float before = bucket.FillwaterCL;
  RunFor(2);
  // The level runs from 0 to 1 and rises by FillWaterSpeed each second, so two seconds add twice
  // that figure.
  EXPECT_NEAR(bucket.FillwaterCL - before, 2 * bucket.FillWaterSpeed, 0.02f);
  EXPECT_FLOAT_EQ(Hud().progressBar->FillAmount, bucket.FillwaterCL);
  RunFor(8);
  // Eight more seconds would carry it on if it did not stop at exactly 1.
  EXPECT_EQ(bucket.FillwaterCL, 1);
}

TEST_F(SlungToolTest, WaterPutsAFireOutOnlyIfThereIsEnoughOfIt) {
  Ref<CanadairFire> lit;
  CanadairMain& main = *Make("Mission", [&](Object& mission) {
                          mission.Add<CanadairMain>().myBucket = AddBucket(mission);
                          lit = AddFire(mission.AddChild("Fires"), {0, 0, 300}, 10);
                        }).Get<CanadairMain>();
  CanadairFire& fire = *lit;
  int went_out = 0;
  fire.SetOneMoreFireEvent.Subscribe(fire, [&] { ++went_out; });
  RunFrames(1);
  Collider& bucket = *main.myBucket->Owner().Get<Collider>();

  // The bucket's collider is passed in by hand, as if it had just been flown over the fire.
  fire.OnTriggerEnter(bucket);
  EXPECT_TRUE(fire.isPlayerIn);
  // 0.3 s of water, which runs out halfway through.
  main.myBucket->FillwaterCL = 0.3f * main.myBucket->EjectWaterSpeed;
  main.myBucket->EjectWater(true, false);
  RunFor(1);
  EXPECT_FALSE(main.myBucket->isEjectWater);
  EXPECT_EQ(main.myBucket->FillwaterCL, 0);
  // A fire's life starts at 1 and lasts timeToExtinguish seconds under water, so 0.3 seconds of
  // water cost it 0.3 / timeToExtinguish.
  EXPECT_NEAR(fire.isLife, 1 - 0.3f / fire.timeToExtinguish, 0.03f);
  EXPECT_FALSE(Config::MyControl->goActionHeliWaterBT->onOff) << "the button is back to off";
  EXPECT_EQ(went_out, 0);

  main.myBucket->FillwaterCL = 1;
  main.myBucket->EjectWater(true, false);
  // The first drop has already taken part of the fire's life, so its full time is more than
  // enough.
  RunFor(fire.timeToExtinguish);
  EXPECT_LE(fire.isLife, 0);
  EXPECT_EQ(went_out, 1);
  EXPECT_FALSE(fire.Owner().FindChild("FireCol")->IsActiveSelf()) << "it no longer crashes";
  EXPECT_FALSE(fire.isPlayerIn);
  RunFor(1);
  EXPECT_EQ(went_out, 1) << "a dead fire is not put out again";
}

TEST_F(SlungToolTest, AnEmptyBucketRefusesToDrop) {
  Ref<Bucket> found;
  Make("Mission", [&](Object& mission) { found = AddBucket(mission); });
  Bucket& bucket = *found;
  RunFrames(1);
  // Puts the button on, as the player's press would, so that there is something for the refusal to
  // turn back.
  Config::MyControl->goActionHeliWaterBT->SetState(true, true);
  bucket.EjectWater(true, false);
  EXPECT_FALSE(bucket.isEjectWater);
  RunFor(0.2f);
  EXPECT_FALSE(Config::MyControl->goActionHeliWaterBT->onOff);
  EXPECT_TRUE(Config::MyVandrel->audioKO->IsPlaying());
}

class MagnetTest : public SlungToolTest {
 protected:
  MagnetTest() {
    Make("Mission", [this](Object& mission) {
      magnet_ = AddMagnet(mission);
      // The loads lie at x 0 and 5 and the platform at x 60, well clear of both, so only the calls
      // made by a test can deliver one.
      for (const float x : {0.0f, 5.0f}) {
        loads_.emplace_back(AddContainer(mission, Pose{{x, 0, 200}}, 6, 0));
      }
      platform_ = AddPlatform(mission, Pose{{60, 0, 200}}, 20);
    });
    magnet_->GetAttachEvent.Subscribe(*magnet_, [this] { ++taken_; });
    magnet_->GetTwoInSameTimeEvent.Subscribe(*magnet_, [this] { ++together_; });
    platform_->SetOneMoreTrashEvent.Subscribe(*platform_, [this](bool) { ++delivered_; });
    RunFrames(1);
  }

  CanMagnet& Load(int i) { return *loads_.at(i); }

  Ref<Aimant> magnet_;
  std::vector<Ref<CanMagnet>> loads_;
  Ref<DockerEnd> platform_;
  int taken_ = 0, together_ = 0, delivered_ = 0;
};

TEST_F(MagnetTest, ItHoldsWhatItTakesLightlyAndLetsAllGoTogether) {
  magnet_->AttachObject(&Load(0));
  EXPECT_TRUE(magnet_->isMagnet);
  EXPECT_TRUE(Load(0).isConnect);
  // A load hangs with its flying mass and gets its ground mass back when it is let go.
  EXPECT_EQ(Load(0).thisBody->Mass(), Load(0).massFly);
  EXPECT_TRUE(Config::MyControl->goActionHeliDockerBT->onOff);
  EXPECT_EQ(taken_, 1);
  EXPECT_EQ(together_, 0);

  magnet_->AttachObject(&Load(0));
  // Nor may the repeat count as a second load, which is what together_ reports.
  EXPECT_EQ(taken_, 1) << "one already held is not taken twice";
  magnet_->AttachObject(&Load(1));
  EXPECT_EQ(together_, 1);
  ASSERT_EQ(magnet_->AttachedObj.size(), 2u);

  magnet_->DettachObj();
  // Gives the dropped joints a frame to go before the loop looks for them.
  RunFrames(1);
  EXPECT_FALSE(magnet_->isMagnet);
  EXPECT_TRUE(magnet_->AttachedObj.empty());
  for (const int i : {0, 1}) {
    EXPECT_FALSE(Load(i).isConnect);
    EXPECT_EQ(Load(i).thisBody->Mass(), Load(i).massGround);
    EXPECT_EQ(Load(i).Owner().Get<FixedJoint>(), nullptr);
  }
}

TEST_F(MagnetTest, ALoadLetGoCannotBeTakenAgainForASecond) {
  magnet_->AttachObject(&Load(0));
  magnet_->DettachObj();
  RunFor(0.5f);
  magnet_->AttachObject(&Load(0));
  EXPECT_FALSE(Load(0).isConnect);
  // Half a second and then 0.6 make 1.1 in all, just past the second for which the load is barred.
  RunFor(0.6f);
  magnet_->AttachObject(&Load(0));
  EXPECT_TRUE(Load(0).isConnect);
  // The refused attempt in between raised no event.
  EXPECT_EQ(taken_, 2);
}

TEST_F(MagnetTest, ThePlatformCountsEachLoadOnceAndOnlyWhenItLiesFree) {
  Collider& solid = *Load(0).Owner().Get<BoxCollider>();
  magnet_->AttachObject(&Load(0));
  // Called by hand, as physics does over and over while a load touches the platform. The platform
  // must therefore tell for itself whether a load is free and already counted.
  platform_->OnTriggerStay(solid);
  EXPECT_EQ(delivered_, 0) << "not while it is carried";

  magnet_->DettachObj();
  platform_->OnTriggerStay(solid);
  platform_->OnTriggerStay(solid);
  EXPECT_EQ(delivered_, 1);
  EXPECT_TRUE(Load(0).isInTrash);

  // Longer than the one-second bar on taking a load again, so the refusal below can only come from
  // the delivery.
  RunFor(1.5f);
  magnet_->AttachObject(&Load(0));
  EXPECT_FALSE(Load(0).isConnect) << "a delivered load stays where it is";
}

TEST_F(SlungToolTest, AForestFireNeverBurnsBelowTwoFifthsUntilItIsOut) {
  Ref<CanadairFireGroup> found;
  Make("Forest", [&](Object& forest) { found = AddFireGroup(forest, {0, 0, 300}, 20); });
  CanadairFireGroup& group = *found;
  RunFrames(1);
  group.SetExtinguish(0.3f);
  // 0.3 is below the floor, so flame and smoke stay at 0.4 of their initial figures. 0.75 is above
  // it and is used as it is.
  EXPECT_FLOAT_EQ(group.effectFlame->StartSize.Max, 0.4f * group.flameSizeInit);
  EXPECT_FLOAT_EQ(group.effectSmoke->EmissionRate.Max, 0.4f * group.smokeEmissionInit);
  group.SetExtinguish(0.75f);
  EXPECT_FLOAT_EQ(group.effectFlame->StartSize.Max, 0.75f * group.flameSizeInit);
}

}  // namespace
}  // namespace vandrel
