/*
 * Moves the game between mission states by setting MissionStep and Step together, then opening the
 * matching dialog and resetting the player's input. A mission goes from loading to running to
 * over, by a win or a loss, and Continue or Respawn leads back to free roam. Respawn also rebuilds
 * the character at a spawn that ChooseSpawn picks. The state itself lives in Config, where mission
 * scripts read it.
 */
#include "missions/manage_mission.h"

#include "core/progress.h"
#include "core/utils.h"
#include "missions/mission_one.h"
#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "platform/storage.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "ui/dialogs/loading_mission_gui.h"
#include "ui/dialogs/lost_gui.h"
#include "ui/dialogs/win_gui.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

void Enter(MissionState mission, GameStep step) {
  Config::MissionStep = mission;
  Config::Step = step;
}

Object& SpawnOfMission(int id) {
  const auto& missions = Config::MyVandrel->AllMissions;
  // Ids start at 1 and indices at 0. With 30 missions, id 0 gives the first and id 99 the last;
  // the list must not be empty.
  return *missions.at(std::clamp<int>(id, 1, missions.size()) - 1)->mySpawn->SpawnCharacter;
}

}  // namespace

void ManageMission::LaunchLoadingMission() {
  Enter(MissionLoading, StepLoadingMission);
  Config::MyManageDialog->myLoadingGui->showLoadingMission(true);
  Config::MyControl->ResetPlayerInput();
}

void ManageMission::BeginMission() {
  Enter(MissionRunning, StepReady);
  Config::MyVandrel->isChooseMission = false;
  Config::MyManageDialog->GetInOutCarUI(InteractCarStatus::None);
  Config::MyVandrel->LaunchMissionAfterLoading();
  Config::MyControl->ResetPlayerInputAfterLoadingMission();
}

void ManageMission::BeginFreeflight() { Enter(MissionFree, StepReady); }

void ManageMission::WinMission() {
  Enter(MissionOver, StepFinished);
  Config::MyManageDialog->myWinGui->showWin(true);
  Config::MyControl->ResetPlayerInput();
}

void ManageMission::LostMission() {
  // A script that has won sets StepFinished before its dialog opens, so a crash during that delay
  // cannot turn the win into a loss.
  if (Config::Step == StepFinished || Config::Step == StepLost) return;
  // Read before Enter overwrites the state: the dialog needs to know whether a mission was running
  // or the loss came in free roam.
  const bool was_mission = Config::MissionStep == MissionRunning;
  Enter(MissionOver, StepLost);
  Config::MyManageDialog->myLostGui->showLost(true, was_mission);
  Config::MyControl->ResetPlayerInput();
}

void ManageMission::Continue() {
  // The exchange reads the flag and clears it in one go, so a stranded player is respawned once
  // and the next Continue starts afresh.
  const bool stranded = std::exchange(Config::MyVandrel->MissionMustRepawn, false);
  if (stranded || Character::CurrentStatus() == Character::StatusEnum::Dead) {
    return Respawn(RespawnAt::Nearest);
  }
  Enter(MissionFree, StepReady);
  Invoke(&ManageMission::GetOutCar, 1);
  Config::MyVandrel->ResetMap();
}

void ManageMission::GetOutCar() {
  // A second has gone by since Continue, and another mission may be loading by now; the player is
  // then left in the vehicle.
  if (Config::MissionStep == MissionFree) Config::MyManageDialog->OnClickGetOutCar();
}

void ManageMission::Respawn(RespawnAt where) {
  Enter(MissionFree, StepReady);
  // Drops a GetOutCar still pending from Continue, which would otherwise act on the new character.
  CancelInvokes();
  if (Config::MyCharacterGO) Config::MyCharacterGO->DestroyNow();

  // A stored choice out of range still loads a figure: with 4 characters, 7 becomes 3 and -1
  // becomes 0.
  const int figure = std::clamp(Config::CHARACTER, 0, Config::NbCharacter - 1);
  const Pose place = ChooseSpawn(where).WorldPose();
  Instantiate(Resources::Get(fmt::format("character/Character{}", figure))).SetName("Character");
  Config::MyCharacter->ForcePositionRotation(place.Position, place.Rotation * kForward);

  Vandrel& world = *Config::MyVandrel;
  // Iterates over a copy, because destroying a vehicle takes it out of the container's own list of
  // children.
  for (Object* taken : std::vector(world.DetachedVehicleContainer->Children())) taken->DestroyNow();
  world.ResetMap();
  // The boat's slot empties by itself: every vehicle taken has just gone.
  ControlManager& control = *Config::MyControl;
  control.MyAircraft = nullptr;
  control.MyCar = nullptr;
  control.MyHeli = nullptr;
  control.MyVehicle = nullptr;
  control.ChangeControl(Config::PlayerControlEnum::Character, true);
}

// Retry without a current mission, and NextMission with everything won, both fall through to the
// spawn nearest the camera. A saved position of exactly zero counts as none.
Object& ManageMission::ChooseSpawn(RespawnAt where) const {
  const Ref<MissionOne>& played = Config::MyVandrel->CurrentMission;
  if (where == RespawnAt::Retry && played) return SpawnOfMission(played->Id);
  if (where == RespawnAt::LastPosition) {
    const Vec3 last(Preferences::GetFloat("lastposX"), Preferences::GetFloat("lastposY"),
                    Preferences::GetFloat("lastposZ"));
    return last == kZero ? SpawnOfMission(1) : FindClosestSpawnFromPos(last);
  }
  if (const auto next = FirstMissionNotWon(); next && where == RespawnAt::NextMission) {
    return SpawnOfMission(*next);
  }
  return FindClosestSpawnFromPos(Config::MyCamera->Owner().Position());
}

Object& ManageMission::FindClosestSpawnFromPos(Vec3 pos) const {
  const auto distance = [&](const SpawnOne& spawn) {
    return Utils::DistanceFast(pos, spawn.Owner().Position());
  };
  const auto& spawns = Config::MyVandrel->AllSpawn;
  const SpawnOne* best = spawns.at(0).Get();
  for (const Ref<SpawnOne>& spawn : spawns) {
    // The strict comparison keeps the earlier of two equally near spawns. The list needs at least
    // one entry, as the search starts from its first.
    if (!spawn->DontCareRespawnChoice && distance(*spawn) < distance(*best)) best = spawn.Get();
  }
  return *best->SpawnCharacter;
}

}  // namespace vandrel
