/*
 * Takes a mission from the open world to its running script, and reads its progress from what the
 * game shows. Begin boards a vehicle or takes a base jump, presses GO, waits for the mission to
 * run and only then stores the script that LitRing reads, so it has to come before LitRing.
 * Calling Begin again on the same run is a retry, which is checked against the first try for
 * leftovers. AwaitStars and AwaitLoss read the outcome, and each throws when the other one comes.
 */
#include "playtest/missions/mission_run.h"

#include "content/missions/mission_list.h"
#include "content/missions/spots.h"
#include "content/player/controls/control_keys.h"
#include "core/progress.h"
#include "missions/blocks/count_down.h"
#include "missions/blocks/rings.h"
#include "missions/mission_one.h"
#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "platform/storage.h"
#include "player/boarding/character_interaction.h"
#include "player/boarding/interactive_object.h"
#include "player/character/character.h"
#include "playtest/foot_pilot.h"
#include "playtest/missions/leftovers.h"
#include "playtest/runner.h"
#include "ui/dialogs/lost_gui.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/mission_gui.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

Opening OpeningFor(int id, const Player& player) {
  Opening opening{.Developer = id > Config::NbMission, .By = player.By};
  if (player.Picture) opening.Drawn = Int2(1280, 720);
  // A given save is used as it stands: the early return leaves Save unset, so neither the earlier
  // wins nor the mute setting is written for it.
  if (player.NewSave) {
    opening.DataFolder = player.NewSave;
    return opening;
  }
  // Captures the id and the mute flag by value, so the stored function does not depend on `player`
  // still being there when it runs.
  opening.Save = [id, muted = player.Muted] {
    if (muted) Preferences::SetInt("muteall", 1);
    SaveEveryVehicleOwned();
    // For mission 4 this records wins for 1, 2 and 3. Ids count from 1 and table rows from 0,
    // hence the id - 1 below.
    for (int earlier = 1; earlier < id; ++earlier) RecordWin(earlier, 1);
    SaveLastPosition(ReadSpot(MissionTables().at(id - 1)["spawn"]["at"]).Position);
  };
  return opening;
}

bool IsShown(const Ref<Object>& dialog) { return dialog->IsActive(); }

/// Walks to where a base jump is offered, and takes it.
void JumpOff(Playthrough& play, const SpawnOne& spawn) {
  const auto& jump = *spawn.AllGO->GetBelow<InteractionBasejump>();
  // Stops only when the prompt is up and belongs to this very jump, as another interactive object
  // on the way could raise the prompt too.
  FootPilot([&] { play.Frame(); }).WalkTowards(jump.Owner().Position(), [&] {
    return Config::MyManageDialog->GetInCar->IsActive() &&
           Config::MyCharacter->interaction->currentInteractiveObject == &jump;
  });
  play.Press("MISSION");
}

}  // namespace

// OpeningFor looks at player.Picture, so own_ has to be initialised before picture_ moves it away,
// and before Play, which is bound to what own_ holds. Members are initialised in the order of
// their declaration, not of this list.
MissionRun::MissionRun(const PlaySettings& settings, int id, Player player)
    : own_(std::make_unique<Playthrough>(settings, OpeningFor(id, player))),
      Play(*own_),
      Row(MissionTables().at(id - 1)),
      id_(id),
      picture_(std::move(player.Picture)) {
  Play.EnterWorld();
}

// Works on a Playthrough that the caller owns and must keep alive. No picture is set here, so
// Photograph does nothing.
MissionRun::MissionRun(Playthrough& play, int id)
    : Play(play), Row(MissionTables().at(id - 1)), id_(id) {}

MissionOne& MissionRun::Mission() const { return *Config::MyVandrel->AllMissions.at(id_ - 1); }

void MissionRun::Begin(int vehicle_id) {
  Begin([vehicle_id] { return vehicle_id; });
}

void MissionRun::Begin(const std::function<int()>& choose) {
  Play.Wait(1);
  // Has to be read before boarding, which changes the vehicle slots, buttons and hints.
  const Leftovers on_foot = TakeLeftovers();
  const SpawnOne& spawn = *Mission().mySpawn;
  if (spawn.ParkedVehicle()) {
    Play.OpenPicker(spawn, true);
    // The choice is made only now, with the picker open, so `choose` can go by what the picker
    // offers.
    Play.Board(choose());
  } else {
    JumpOff(Play, spawn);
  }
  Play.Await("the briefing", 10, [] {
    return IsShown(Config::MyManageDialog->LoadingMission) && Playthrough::Shown("GO");
  });
  Play.Press("GO");
  Play.Await("the mission to begin", 10, [] { return Config::MissionStep == MissionRunning; });
  Play.Wait(0.5f);
  script_ = Config::MyVandrel->CurrentMissionTemplate->Get<MissionScript>();

  const Leftovers started = TakeLeftovers();
  // Later tries are compared with the first one, not with the one before, so a small drift from
  // try to try still adds up to a difference.
  if (!first_try_) {
    first_try_ = {on_foot, started};
    return;
  }
  ExpectClean(first_try_->first, on_foot, "on foot");
  ExpectClean(first_try_->second, started, "at its start");
}

Object* MissionRun::LitRing() const {
  const Ref<CheckOne>& ring = script_->CurrentCheck;
  return ring && ring->isActive && ring->Owner().IsActive() ? &ring->Owner() : nullptr;
}

const Object* MissionRun::MapLeadsTo() { return Config::MyManageDialog->myMap->Destination.Get(); }

bool MissionRun::Says(std::string_view words) {
  const MissionGui& hud = *Config::MyManageDialog->myMissionGui;
  return hud.CanvasInstruction->IsActive() &&
         hud.InstructionText->Text.find(words) != std::string::npos;
}

float MissionRun::Bar() { return Config::MyManageDialog->myMissionGui->progressBar->FillAmount; }

// The label counts as lit under any tint but white, so a change to its resting colour would make
// this true all the time.
bool MissionRun::IsOkLit() {
  const MissionGui& hud = *Config::MyManageDialog->myMissionGui;
  return hud.CanvasLabel3->IsActive() && hud.spriteLabel3->Tint != kWhite;
}

bool MissionRun::CountdownSaysGo() {
  return std::ranges::any_of(Object::FindAll<CountDown>(), [](const CountDown* count) {
    return count->Owner().Get<Label>()->Text == "GO";
  });
}

void MissionRun::WorkChecklist() {
  if (!Config::MyManageDialog->myMissionGui->CanvasChecklist->IsActive()) return;
  const bool has_cabin = Config::PlayerControl == Config::PlayerControlEnum::Airplane;
  if (has_cabin) {
    Play.Tap(keys::kDoors);
    Play.Tap(keys::kSeatbelt);
  }
  for (const KeyPair& key : {keys::kPositionLights, keys::kStrobe, keys::kRadio}) Play.Tap(key);
}

void MissionRun::Photograph() {
  if (picture_) Play.Shoot(*picture_);
}

int MissionRun::AwaitStars() {
  const ManageDialog& hub = *Config::MyManageDialog;
  // Waits for a loss as well, so that a lost mission fails at once with its reason instead of
  // running into the time limit.
  Play.Await("the win", 20, [&] { return IsShown(hub.WinUI) || Config::Step == StepLost; });
  if (Config::Step == StepLost) throw CaseFailure("lost: " + Config::MyVandrel->LostExplication);
  return Config::MyVandrel->winFinalStar;
}

std::string MissionRun::AwaitLoss() {
  const ManageDialog& hub = *Config::MyManageDialog;
  Play.Await("the loss", 20, [&] { return IsShown(hub.LostUI) || IsShown(hub.WinUI); });
  if (IsShown(hub.WinUI)) throw CaseFailure("it was won");
  return hub.myLostGui->txtExplication->Text;
}

}  // namespace vandrel
