/*
 * Checks where the camera settles and how it gets there: dragged round the player, gliding to a
 * vehicle, held off by obstacles, fixed to a vehicle's view or left behind at the world's edge.
 * Eye() gives its object and Range() its distance from the target it follows. Since much of its
 * motion takes time, the tests tell a cut from a glide by checking after a frame or two, and a
 * resting place by checking after seconds. ViewKeyTest adds a seat in a catalogue vehicle, chosen
 * by the test parameter.
 */
#include "content/vehicles/catalogue.h"
#include "missions/vandrel.h"
#include "player/boarding/interactive_object.h"
#include "player/mock_vehicles.h"
#include "player/player_test.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {

namespace {

class CameraTest : public PlayerTest {
 protected:
  static Object& Eye() { return Config::MyCamera->Owner(); }
  static float Range() { return Distance(Eye().Position(), Config::MyCamera->targetPosition); }
};

TEST_F(CameraTest, ADragOrbitsWithinItsLimitsAndSwingsBack) {
  const Vec3 rest = Eye().Position();
  hands_.Down({640, 700});
  hands_.Move({1090, 10});
  // The pointer is still down, so the orbit has to hold for this second; the swing back is timed
  // from the release.
  RunFor(1);
  EXPECT_NEAR(Eye().Euler().y, 90, 0.5f);
  EXPECT_NEAR(Eye().Euler().x, 70, 1) << "ten degrees at rest, and sixty of orbit";
  hands_.Up({1090, 10});
  RunFor(3);
  EXPECT_THAT(Eye().Position(), IsNear(rest, 0.02f));
}

TEST_F(CameraTest, SwingsBackWhenTheControlsAreHiddenDuringADrag) {
  hands_.Down({640, 400});
  hands_.Move({840, 400});
  // No release is sent, so hiding the controls has to end the drag by itself.
  Controls().CanvasAllControl->SetActive(false);
  RunFor(3);
  // Compared as an angle difference because a yaw just left of zero may read as nearly 360: 359.9
  // is 0.1 away, not 359.9.
  EXPECT_NEAR(DeltaAngle(0, Eye().Euler().y), 0, 0.2f);
}

TEST_F(CameraTest, GlidesToAVehicleAndIsPulledInByAWall) {
  const Vec3 before = Eye().Position();
  Player().ForceCharacterPos(ParkBoat({0, 3, 30}));
  RunFrames(1);
  // The target has just jumped some 30 away, so an eye within 2 of its old place rules out a cut.
  EXPECT_THAT(Eye().Position(), IsNear(before, 2));
  RunFor(4);
  EXPECT_NEAR(Range(), 11, 0.1f);
  AddBlock({0, 20, 24}, {20, 20, 1}, MediumSceneryLayer);
  RunFrames(2);
  // The wall is centred at z = 24 and is 1 thick, so its face towards the boat lies at 24.5. At a
  // range of 11 from z = 30 the eye would otherwise be beyond it.
  EXPECT_GT(Eye().Position().z, 24.5f);
}

TEST_F(CameraTest, OnFootItPassesThroughWallsButStopsShortOfAParkedVehicle) {
  const float rest = Range();
  const Vec3 behind = Feet() + Vec3(0, 1.5f, -3);
  AddBlock(behind, {6, 3, 0.5f}, MediumSceneryLayer);
  RunFrames(2);
  // This wall has the same layer as the one that pulls the camera in behind a boat; the difference
  // here is that the player is on foot.
  EXPECT_NEAR(Range(), rest, 0.01f);
  ParkBoat(behind - kForward * 1.5f);  // its near end 3 m behind the feet, like the wall
  RunFrames(2);
  EXPECT_GT(Eye().Position().z, behind.z + 0.3f);
}

TEST_F(CameraTest, AFixedViewRidesWithTheVehicleUntilItIsLeft) {
  InteractiveObject& seat = ParkBoat({0, 0, 30});
  Player().ForceCharacterPos(seat);
  Config::MyCamera->ChangeCameraPosition(1);
  RunFrames(1);
  // A fixed view is taken up within one frame, without the glide of the chase view.
  EXPECT_THAT(Eye().Position(), IsNear(seat.thisVehicle->CameraPostions[1]->Position(), 0.001f));
  Player().InputInteraction(false);
  RunFor(4);
  EXPECT_NEAR(Range(), 4.6f, 0.1f);
}

/// Seated in a vehicle of the catalogue with that id.
class ViewKeyTest : public CameraTest, public testing::WithParamInterface<int> {};

TEST_P(ViewKeyTest, GoesRoundTheViewsAndBackToTheChase) {
  // A boat plays the world's sea and knocks.
  Vandrel& world = *Config::MyVandrel;
  world.audioSea = world.Owner().Add<AudioSource>();
  world.audioHitWood = world.Owner().Add<AudioSource>();
  Make("Catalogue", AddVehicleCatalogue);
  Object& root =
      Instantiate(Config::MyVehicleManager->GetVehicleFromID(GetParam()).VehicleTemplate);
  VehiclePhysics& vehicle = *root.GetBelow<VehiclePhysics>();
  vehicle.Owner().SetPosition({20, vehicle.SpawnYOffset, -800});
  Player().ForceCharacterPos(vehicle.BoardingPoint());
  // Waits for any mode but Character because the ids cover different kinds of vehicle, each with
  // its own mode.
  ASSERT_TRUE(RunUntil(5, [] { return Config::PlayerControl != Mode::Character; }));
  RunFor(1);

  const auto& views = vehicle.CameraPostions;
  ASSERT_GE(views.size(), 3u) << "the chase view and at least two others";
  // View 0 is the chase, so the loop starts at 1. With three views, two taps show 1 and 2, and the
  // tap after the loop wraps round to 0.
  for (size_t view = 1; view < views.size(); ++view) {
    hands_.Tap(Key::C);
    EXPECT_THAT(Eye().Position(), IsNear(views[view]->Position(), 0.01f)) << "view " << view;
  }
  hands_.Tap(Key::C);
  RunFor(3);
  EXPECT_NEAR(Range(), Config::MyCamera->goalDistance, 0.3f) << "back on the chase";
}

INSTANTIATE_TEST_SUITE_P(EachKind, ViewKeyTest, testing::Values(1, 101, 201, 301));

TEST_F(CameraTest, TheWorldsEdgeKillsOnlyDuringPlayAndTheCameraDriftsOff) {
  Player().ForcePositionRotation({10100, 500, 0}, kForward);
  RunFor(0.3f);
  EXPECT_NE(Character::CurrentStatus(), Status::Dead);

  // The player already stands beyond the edge, and only the step changes here, so the death in the
  // next frame is due to play having begun.
  Config::Step = StepPlaying;
  RunFrames(1);
  Config::MyManageDialog->myLostGui->CancelInvokes();  // the stage has no dialog to open
  EXPECT_EQ(Config::MyVandrel->LostExplication, "Sorry, you have gone too far...");
  const float height = Eye().Position().y;
  RunFor(6);
  const Vec3 stopped = Eye().Position();
  EXPECT_GT(stopped.y, height + 4);
  RunFor(1);
  // Exact equality, because the drift has to have ended, not merely slowed down.
  EXPECT_EQ(Eye().Position(), stopped);
}

}  // namespace

}  // namespace vandrel
