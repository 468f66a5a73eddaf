/*
 * Tests how the quality setting reshapes a running scene, and how a watch on the frame rate comes
 * to offer the low setting. The Quality fixture builds a camera, terrain, traffic and scenery and
 * hands them to a ManageQuality, which has applied the high setting by the end of the first frame.
 * FrameRateWatch adds the dialogs, controls and Fps that the offer works with. Both steer the code
 * through the static Config, so its values must be set before the frames or calls that read them.
 */
#include "core/fps.h"
#include "core/layers.h"
#include "core/manage_object.h"
#include "core/manage_quality.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/storage.h"
#include "platform/terrain.h"
#include "platform/traffic.h"
#include "player/camera/camera_move.h"
#include "player/control_manager.h"
#include "support/scene_test.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

class Quality : public SceneTest {
 protected:
  Quality() {
    Config::Quality = QualityHigh;
    Object& rig = Make("Camera");
    camera_ = rig.Add<Camera>();
    Config::MyCamera = rig.Add<CameraMove>();
    // Disabled, it leaves the camera wherever a test puts it.
    Config::MyCamera->SetEnabled(false);
    terrain_ = Make("Land").Add<Terrain>(std::make_shared<Landscape>(
        Landscape{.Heights = std::make_shared<HeightField>(2, 1, std::vector<float>(4)),
                  .Colors = MakeTexture(Picture(1, 1))}));
    traffic_ = Make("TrafficCarsContainer");
    scenery_ = Make("Details");

    quality_ = Make("Quality").Add<ManageQuality>();
    quality_->mainTerrain = terrain_;
    quality_->allCamera = {camera_};
    quality_->HideObjects = {scenery_};
    quality_->myFTS = traffic_->Add<TrafficSpawner>();
    RunFrames(1);
  }

  Ref<Camera> camera_;
  Ref<Terrain> terrain_;
  Ref<Object> traffic_, scenery_;
  Ref<ManageQuality> quality_;
};

TEST_F(Quality, GoingFromHighToLowShortensAndStripsTheSceneAtOnce) {
  EXPECT_EQ(camera_->LayerCullDistances[MediumSceneryLayer], 4000);
  EXPECT_EQ(terrain_->GrassDensity, 1);
  EXPECT_EQ(Graphics::Get().Preset(), 2);

  Config::Quality = QualityLow;
  // Config takes the new setting first, then SetQuality applies it. No frame runs before the
  // checks, so the changes must be complete when the call returns.
  quality_->SetQuality(0);
  EXPECT_EQ(camera_->FarClip, 3500);
  EXPECT_EQ(camera_->LayerCullDistances[MediumSceneryLayer], 750);
  EXPECT_EQ(camera_->LayerCullDistances[GroundLayer], 0);
  EXPECT_EQ(terrain_->GrassDensity, 0);
  EXPECT_EQ(Graphics::Get().Preset(), 0);
  EXPECT_EQ(Config::ObjectDistance, 750);
  EXPECT_FALSE(scenery_->IsActive());

  quality_->SetITS(true);
  EXPECT_FALSE(traffic_->IsActive()) << "not even a map reset brings traffic back";
}

TEST_F(Quality, ABoatLeavesTheTrafficSpreadAsItWas) {
  using enum Config::PlayerControlEnum;
  // The order of the rows matters: the boat is expected to show 350 after the helicopter but 150
  // after the character, so it can only be keeping the last value.
  for (const auto& [control, distance] : {std::pair(Helicopter, 350), std::pair(Boat, 350),
                                          std::pair(Character, 150), std::pair(Boat, 150)}) {
    quality_->SetFTSParameters(control);
    EXPECT_EQ(quality_->myFTS->MaxDistance, distance);
  }
}

TEST_F(Quality, ThePulseComesAtOnceAndEveryTwoSecondsAndSwitchesFarRunways) {
  Object& runway = Make("Runway");
  runway.Add<DistanceRunway>();
  runway.SetPosition({2000, 900, 2001});
  // A count left part way through its two seconds must not hold back the first pulse, which has to
  // switch the runway off within one frame.
  Config::refreshObjectQualityCount = 1.5f;
  Make("Objects").Add<ManageObject>();
  RunFrames(1);
  EXPECT_FALSE(runway.IsActive());

  // One step north cuts the runway's z gap from 2001 to 2000, which is just near enough.
  camera_->Owner().SetPosition({0, 0, 1});
  int pulses = 0;
  for (int frame = 0; frame < 310; ++frame) {
    RunFrames(1);
    // The flag is added up frame by frame, so a pulse that stayed up for longer than one frame
    // would be counted twice. The very first pulse came before this loop.
    pulses += Config::refreshObjectQuality;
  }
  EXPECT_EQ(pulses, 3);
  EXPECT_TRUE(runway.IsActive()) << "exactly at the distance";
}

class FrameRateWatch : public Quality {
 protected:
  FrameRateWatch() {
    Config::Step = StepPlaying;
    Config::checkLowFps = true;
    auto& hub = Make("Dialogs").Add<ManageDialog>();
    hub.SetEnabled(false);
    // Each reference gets a hidden object of its own, so the hub can switch any of them and a test
    // can tell which one was shown.
    for (Ref<Object>* panel :
         {&hub.CanvasUI, &hub.CanvasMenu, &hub.CanvasIngame, &hub.CanvasShop, &hub.CanvasSelection,
          &hub.PauseUI, &hub.LostUI, &hub.WinUI, &hub.LoadingMission, &hub.PauseLowFpsUI}) {
      *panel = Make("Panel");
      (*panel)->SetActive(false);
    }
    Object& controls = Make("Controls");
    // The owner is inactive before the manager is added, so the manager itself does not run. Its
    // CanvasAllControl is a separate object and stays active, as when the player has the controls.
    controls.SetActive(false);
    Config::MyControl = controls.Add<ControlManager>();
    Config::MyControl->CanvasAllControl = Make("Pads");
    fps_ = Make("Fps").Add<Fps>();
  }

  Storage storage_;
  Ref<Fps> fps_;
};

TEST_F(FrameRateWatch, TheEleventhSlowSecondOfPlayOffersLowQualityOnce) {
  // Ten slow seconds, one short of the offer. The fast twenty that follow must not bring it, and
  // the slow twenty in StepReady must not count, since nobody is playing.
  RunFor(10.2f, 16);
  RunFor(20, 50);
  Config::Step = StepReady;
  RunFor(20, 16);
  // Fast frames on both sides of the return to play keep a slow reading of the ready step from
  // counting as play.
  RunFor(2, 50);
  Config::Step = StepPlaying;
  RunFor(2, 50);
  ASSERT_EQ(Config::Step, StepPlaying);

  // The eleventh slow second of play falls within these two. It also shows that the fast spell did
  // not clear the first ten.
  RunFor(2, 16);
  ASSERT_EQ(Config::Step, StepLowFpsPause);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Config::MyManageDialog->PauseLowFpsUI->IsActive());
  EXPECT_TRUE(AudioListener::IsPaused());
  EXPECT_EQ(Preferences::GetInt("checklowfps"), 1);
  EXPECT_FALSE(Config::checkLowFps);

  fps_->onClick_FpsIncreasePerf();
  EXPECT_EQ(Config::Step, StepReady);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(camera_->FarClip, 3500);
  // Taking the offer changes the scene at once but stores no quality preference.
  EXPECT_FALSE(Preferences::HasKey("quality"));
}

TEST_F(FrameRateWatch, TheOfferWaitsForThePlayerToLetGoAndTakeTheControlsBack) {
  Input::Post(KeyEvent{Key::E, true});
  // Twelve slow seconds are more than the offer needs, so only the held key is keeping it back.
  RunFor(12, 16);
  EXPECT_EQ(Config::Step, StepPlaying) << "a held key, such as a boarding press";
  Config::MyControl->CanvasAllControl->SetActive(false);  // walking to the seat
  Input::Post(KeyEvent{Key::E, false});
  RunFor(2, 16);
  EXPECT_EQ(Config::Step, StepPlaying);
  EXPECT_EQ(Preferences::GetInt("checklowfps"), 0);
  Config::MyControl->CanvasAllControl->SetActive(true);
  // One frame is enough: the offer was already due and does not count its seconds afresh.
  RunFrames(1);
  EXPECT_EQ(Config::Step, StepLowFpsPause);
}

TEST_F(FrameRateWatch, LowQualityIsNeverWatched) {
  Config::Quality = QualityLow;
  // Far slower and longer than what brings the offer at the high setting.
  RunFor(30, 10);
  EXPECT_EQ(Config::Step, StepPlaying);
}

}  // namespace
}  // namespace vandrel
