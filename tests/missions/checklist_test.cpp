/*
 * Checks that the helicopter checklist accepts lights switched on before the player got out. The
 * fixture gives the dialog hub the mission display and sound source that the list reports to.
 */
#include "missions/blocks/checklist.h"

#include "content/kit/screen_parts.h"
#include "content/screens/game_screens.h"
#include "support/helicopter_test.h"
#include "vehicles/effects/lights_manager.h"

namespace vandrel {

namespace {

class ChecklistTest : public HelicopterTest {
 protected:
  ChecklistTest() {
    ManageDialog& hub = *Config::MyManageDialog;
    hub.CanvasIngame = AddArea(hub.Owner(), "In game");
    AddMissionDisplay(hub);
    Config::MyVandrel->audioOK = hub.Owner().Add<AudioSource>();  // the tick
  }

  static ChecklistInstructionHeli& StartHeliList() {
    Object& root =
        Instantiate({"Checklist", [](Object& each) { each.Add<ChecklistInstructionHeli>(); }});
    auto& list = *root.Get<ChecklistInstructionHeli>();
    list.StartChecklist();
    return list;
  }
};

TEST_F(ChecklistTest, TheLightsOfAHelicopterLeftBehindStillCount) {
  HelicopterPhysics& heli = Park(Config::HeliEnum::Ecureuil, kLand);
  Board(heli);
  heli.thisLights->SetLightPosition(true);
  heli.thisLights->SetLightCollision(true);
  // The player gets out with both lights on before the list starts, so the list has to look at a
  // helicopter that nobody is sitting in.
  Config::MyCharacter->InputInteraction(false);
  RunFor(0.5f);
  ASSERT_EQ(Config::PlayerControl, Config::PlayerControlEnum::Character);

  const ChecklistInstructionHeli& list = StartHeliList();
  RunFor(2);
  // The count starts at zero, so 1 means that the lights step passed by itself. The step after it
  // is still open, which is why the list as a whole is not yet done.
  EXPECT_EQ(list.CurrentCheck, 1) << "ticked, and on to the tower";
  EXPECT_FALSE(list.ChecklistOK);
}

}  // namespace

}  // namespace vandrel
