/*
 * Puts the controls, key hints and characters of the game scene through simulated play, and
 * measures the player's sounds from their samples. The scene tests share one fixture: they switch
 * objects on, change the window or press keys with its simulated hands, then read what the scene
 * shows. The sound test needs no scene.
 */
#include "content/player/characters.h"
#include "content/player/player_sounds.h"
#include "content/player/voice.h"
#include "platform/application.h"
#include "player/player_test.h"

namespace vandrel {

namespace {

using ControlCanvasTest = PlayerTest;

TEST_F(ControlCanvasTest, EveryControlCanBeReachedByAFingerAKeyAndAPadButton) {
  ControlManager& control = Controls();
  control.CanvasCharacterControl->SetActive(false);
  control.SetActionAircraftBT(false);
  control.SetActionHeliBT(ControlManager::HeliButtons::Rockets);
  for (const Ref<Object>& group :
       {control.CanvasCharacterControl, control.CanvasAirplaneControl, control.CanvasHeliControl,
        control.CanvasCarControl, control.CanvasBoatControl}) {
    // One group is up at a time and goes down again at the end of its pass, so another group's
    // controls neither cover these nor count towards their keys.
    group->SetActive(true);
    for (const Vec2 window : {Vec2(960, 540), Vec2(1024, 768), Vec2(3440, 1440)}) {
      Application::Get().ScreenSize = window;
      RunFrames(2);
      for (const Component* part : group->GetAllBelow<Component>(Object::Search::Active)) {
        if (!dynamic_cast<const PointerHandler*>(part)) continue;
        const Rect area = ElementOf(*part).ScreenRect();
        SCOPED_TRACE(group->Name() + ": " + part->Owner().Name());
        // A control lying under another one fails here, since a press on its middle would land on
        // the upper object.
        EXPECT_EQ(Canvas::ObjectAt(area.Center()), &part->Owner());
        EXPECT_TRUE(area.Min.x >= 0 && area.Min.y >= 0 && area.Max.x <= window.x);
      }
    }

    // Starts empty for each group: a key may serve in two groups, but inserting it twice within
    // one gives false and fails.
    std::set<Key> taken;
    for (const Shortcut* shortcut : group->GetAllBelow<Shortcut>(Object::Search::Active)) {
      EXPECT_EQ(std::ranges::count_if(shortcut->Keys, IsPadKey), 1) << shortcut->Owner().Name();
      for (const Key key : shortcut->Keys) EXPECT_TRUE(taken.insert(key).second) << KeyCaption(key);
    }
    group->SetActive(false);
  }
}

TEST_F(ControlCanvasTest, AHintNamesTheKeyOfTheDeviceInUse) {
  Controls().TutoParaglider->SetActive(true);
  // A reference, not a copy, so each check below reads what the label says by then.
  const std::string& text = Controls().TutoParaglider->GetBelow<Label>()->Text;
  // Z is not the key that the hint names: the device a press comes from decides the wording, not
  // which of its keys was used.
  hands_.Tap(Key::Z);
  EXPECT_THAT(text, testing::HasSubstr("Space"));
  hands_.Tap(Key::PadLeftStickClick);
  EXPECT_THAT(text, testing::HasSubstr("Button A"));
  hands_.Down({640, 400}, 0);
  EXPECT_EQ(text, "Open the paraglider");
}

TEST_F(ControlCanvasTest, EveryCharacterBuildsForPlayAndForThePicker) {
  ASSERT_EQ(CharacterRows().size(), 8u);
  EXPECT_EQ(CharacterRows().front().UnlockType, Config::UnlockTypeEnum::PreUnlocked);
  for (const CharacterRow& row : CharacterRows()) {
    Config::MyCharacterGO->DestroyNow();
    Instantiate(Resources::Get(fmt::format("character/Character{}", row.Id)));
    Object& shown = Instantiate(Resources::Get(fmt::format("charmodel/Character{}", row.Id)));
    AddBystander(shown, row.Id).Play("Walk");
    RunFor(0.2f);
    EXPECT_EQ(Player().Status, Status::Ground) << row.Name;
  }
}

TEST(PlayerSoundsTest, AreAudibleAndNeverClip) {
  const PlayerSounds& all = PlayerSounds::Get();
  for (const AudioClip& clip :
       {all.Footsteps[0], all.Jumps[0], all.LowCries[0], all.HighCries[1], all.Wind, all.Splash,
        all.CanopyOpens, all.BeltFastens, RadioCall("cleared to land", 120)}) {
    const std::vector<float> samples = clip.Render();
    // Samples may reach 1 or -1 but not pass them. The peak checked next rules out silence, and
    // taking it needs at least one sample.
    EXPECT_THAT(samples, testing::Each(testing::FloatNear(0, 1)));
    EXPECT_GT(std::ranges::max(samples), 0.2f);
  }
}

}  // namespace

}  // namespace vandrel
