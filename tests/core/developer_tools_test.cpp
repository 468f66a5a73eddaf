/*
 * Tests three developer aids: an overlay button that sits over the game, the password gate of the
 * main menu, and the map picture with its mission marks. The overlay and map tests build their own
 * objects in a test scene, while the menu tests run a real Game and feed it input through Hands. A
 * Game leaves its settings in the static Config, so the tests that start one clear the initialised
 * flag afterwards, or the next Game of the process would not start fresh.
 */
#include "app/game.h"
#include "core/config.h"
#include "core/debug_activator.h"
#include "missions/mission_one.h"
#include "platform/application.h"
#include "platform/dev_gui.h"
#include "platform/storage.h"
#include "support/hands.h"
#include "support/scene_test.h"
#include "ui/dev/generate_map.h"
#include "ui/menu/menu46.h"

namespace vandrel {
namespace {

/// A button of the overlay over one of the game's own.
class Overlaid : public Component {
 public:
  int Clicks = 0;
  void OnFrame() override {
    if (DevGui::Button("TOOL", {100, 100}, {200, 60})) ++Clicks;
  }
};

class DeveloperToolsTest : public SceneTest {
 protected:
  /// Window pixels from the lower left, as the hands give them.
  static Vec2 FromTop(Vec2 pixel) { return {pixel.x, Application::Get().ScreenSize.y - pixel.y}; }

  Storage storage_;
  Hands hands_{runtime_};
};

TEST_F(DeveloperToolsTest, AnOverlayButtonTakesItsClickOnceAndFromNothingBelow) {
  Overlaid& tool = Make("Tool").Add<Overlaid>();
  RunFrames(2);
  // The button covers x 100 to 300 and y 100 to 160 from the top, so (200, 130) lies inside it and
  // (600, 130) outside.
  hands_.Move(FromTop({200, 130}));
  RunFrames(1);
  ASSERT_TRUE(DevGui::HasPointer());
  hands_.Click(FromTop({200, 130}));
  RunFrames(3);
  EXPECT_EQ(tool.Clicks, 1);
  hands_.Click(FromTop({600, 130}));
  RunFrames(2);
  EXPECT_EQ(tool.Clicks, 1);
  EXPECT_FALSE(DevGui::HasPointer());

  tool.Owner().SetActive(false);
  RunFrames(2);
  EXPECT_FALSE(DevGui::HasPointer()) << "a hidden tool leaves the game its pointer";
}

/// The real main menu, in developer mode.
class DeveloperMenuTest : public testing::Test {
 protected:
  DeveloperMenuTest() {
    // The frames let the menu come up first: Gate() and ShowsDeveloperScreen() use at(0), which
    // throws when nothing was found.
    for (int frame = 0; frame < 10; ++frame) game_.Loop().Frame();
  }
  // The next game of this process starts as a fresh run, as the desktop's own tests expect.
  ~DeveloperMenuTest() override {
    Config::DEBUG = false;
    Config::isInitailzed = false;
  }

  void Tap(int times) {
    for (int i = 0; i < times; ++i) hands_.Click({900, 100});
  }
  void Answer(const std::string& text) {
    hands_.Do(TextEvent{text});
    hands_.Tap(Key::Enter);
    // One more frame, so that the answer has been dealt with before the caller looks at the
    // result.
    game_.Loop().Frame();
  }
  bool ShowsDeveloperScreen() const {
    return Object::FindAll<Menu46>().at(0)->StepDraw == Menu46::Screen::Debug;
  }

  Game game_{{.Developer = true}};
  Hands hands_{game_.Loop()};
  static DebugActivator& Gate() { return *Object::FindAll<DebugActivator>().at(0); }
};

TEST_F(DeveloperMenuTest, TheGateAsksEveryTwentiethTapAndRefusesAfterFourWrongPasswords) {
  Tap(19);
  EXPECT_EQ(Input::CurrentTextEntry(), nullptr);
  Tap(1);
  ASSERT_NE(Input::CurrentTextEntry(), nullptr);
  EXPECT_TRUE(Input::CurrentTextEntry()->Masked);
  // The twenty taps that end each round open the prompt for the next Answer. After the fourth miss
  // the same twenty taps open nothing.
  for (int miss = 1; miss <= 4; ++miss) {
    Answer("12wrongs");
    EXPECT_EQ(Gate().PasswordAttempts, miss);
    Tap(20);
  }
  EXPECT_EQ(Input::CurrentTextEntry(), nullptr) << "the fifth prompt is refused";
  EXPECT_FALSE(ShowsDeveloperScreen());
}

TEST_F(DeveloperMenuTest, ThePasswordOpensTheDeveloperScreen) {
  Tap(20);
  Answer("57ravens");
  EXPECT_TRUE(ShowsDeveloperScreen());
  EXPECT_EQ(Gate().PasswordAttempts, 0);
}

TEST(DeveloperGateTest, IsAbsentOutOfDeveloperMode) {
  Game game({});
  for (int frame = 0; frame < 5; ++frame) game.Loop().Frame();
  EXPECT_TRUE(Object::FindAll<DebugActivator>().empty());
  // This test has no fixture to clear the flag, so it does so by hand.
  Config::isInitailzed = false;
}

TEST_F(DeveloperToolsTest, TheMapPictureHasACrossAtEachMissionAndNothingOffThePicture) {
  Object& missions = Make("Missions");
  const auto add = [&](Vec3 at) {
    Object& mission = missions.AddChild("Mission");
    mission.SetLocalPosition(at);
    mission.Add<MissionOne>();
    mission.SetActive(false);  // the definition alone
  };
  add({0, 0, 0});
  add({-5250, 0, 1000});
  add({5230, 0, -5250});
  add({0, 0, 5300});  // beyond the island
  auto& map = Make("Map").Add<GenerateMap>();
  map.AllMissions = missions;
  RunFrames(2);
  map.Generate();
  map.Generate();  // the same pixels again

  const Picture& picture = map.myMiniMap;
  const auto red = [&](int x, int y) {
    return picture.At(x, y).R == 255 && picture.At(x, y).A == 255;
  };
  int lit = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) lit += red(x, y);
  }
  EXPECT_EQ(map.Project({0, 0, 0}), Int2(256, 256));
  for (const Int2 p :
       {Int2(256, 256), Int2(255, 256), Int2(257, 256), Int2(256, 255), Int2(256, 257)})
    EXPECT_TRUE(red(p.x, p.y));
  // The map's left edge is column 0, so the cross of this mission has lost its left arm.
  EXPECT_EQ(map.Project({-5250, 0, 1000}).x, 0);
  // A whole cross is five pixels, the centre and four arms. The mission at the origin keeps all
  // five, the one at the left edge four, the one in the corner three, and the one beyond the
  // island adds none.
  EXPECT_EQ(lit, 5 + 4 + 3) << "no left arm at column 0; neither right arm nor lower at the corner";
  EXPECT_FALSE(red(256, 511));
  // Generate also saves the picture as a PNG in the data folder. Decoding it again shows that the
  // file is whole, not merely present.
  const std::optional<Picture> saved =
      Picture::Decode(DataFolder::Read("Minimap.png").value_or(""));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Size(), Int2(512, 512));
}

}  // namespace
}  // namespace vandrel
