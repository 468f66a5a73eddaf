/*
 * Runs the life of a mission script. OnFrame waits for MissionRunning, calls Begin once, and from
 * then on applies the rules while the game is in play. Ring and star events arrive between frames
 * and move the map's target and the score. Each ending goes through Finish, which stops routines
 * and pending calls before the result is passed to ManageMission.
 */
#include "missions/mission_script.h"

#include "core/utils.h"
#include "missions/blocks/checklist.h"
#include "missions/blocks/rings.h"
#include "missions/manage_mission.h"
#include "missions/vandrel.h"
#include "player/boarding/interactive_object.h"
#include "player/control_manager.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/mission_gui.h"
#include "ui/manage_dialog.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

std::string StarsCollectedLine(int taken, int out_of) {
  return fmt::format("Star{} Collected : <color={}>{} / {}</color>", out_of > 1 ? "s" : "",
                     taken > 0 ? "lime" : "orange", taken, out_of);
}

MissionGui& MissionScript::Hud() { return *Config::MyManageDialog->myMissionGui; }
MapGui& MissionScript::Map() { return *Config::MyManageDialog->myMap; }

void MissionScript::Say(const std::string& text, float seconds) {
  Hud().SetInstruction(text, seconds);
}

// The condition is tested before the first wait, so one that already holds costs no delay. It is
// taken by value because a routine outlives the call that made it, and a reference could dangle.
Routine MissionScript::Until(std::function<bool()> condition) {
  while (!condition()) co_await Seconds(Config::ActiveWaitCoroutineHz);
}

Routine MissionScript::UntilWithin(float metres_of_destination) {
  return Until([=] { return Map().DestinationDist <= metres_of_destination; });
}

bool MissionScript::IsChecklistDone() const { return myCheckList && myCheckList->ChecklistOK; }

void MissionScript::OnFrame() {
  Ease();
  if (!onceStartMission) {
    if (Config::MissionStep != MissionRunning) return;
    onceStartMission = true;
    Begin();
  }
  // Catches a loss declared elsewhere, such as a crash. One through MissionFAILED has already set
  // isFinnished, so OnFinished does not run twice.
  if (Config::Step == StepLost && !isFinnished) Finish(false);
  if (IsPlaying()) ApplyRules();
}

void MissionScript::Begin() {
  // The first ring takes precedence on the map; DestinationPos then waits for OnLastRing.
  if (FirstCheck) {
    ActivateRing(FirstCheck);
  } else if (DestinationPos) {
    Map().SetDesitination(*DestinationPos);
  }
  Map().SetStar1(Star1Pos.Get());
  Map().SetStar2(Star2Pos.Get());
  if (Star1Pos) ShowStars();
  if (myCheckList) myCheckList->StartChecklist();
  StartMission();
  Start(MessageInstruction());
}

void MissionScript::ActivateRing(Ref<CheckOne> ring) {
  CurrentCheck = ring;
  ring->startClignote();
  Map().SetDesitination(ring->Owner());
}

void MissionScript::ValidCheckpoint() {
  if (!IsPlaying()) return;
  CurrentCheck->stopClignote(true);
  World().audioOK->Play();
  // CurrentCheck is still the ring just passed while the hook runs. The hook may end the mission,
  // yet the next ring is activated all the same.
  OnRingPassed();
  CurrentCheck->nextCheck ? ActivateRing(CurrentCheck->nextCheck) : OnLastRing();
}

void MissionScript::OnLastRing() {
  isMissionOK = true;
  Map().SetDesitination(*DestinationPos);
}

void MissionScript::MissCheckpoint() {
  if (!IsPlaying()) return;
  World().audioKO->Play();
  MissionFAILED("You have missed a checkpoint...");
}

void MissionScript::EventGetStar() {
  Map().SetStar1(nullptr);
  TakeStar();
}

void MissionScript::EventGetStar2() {
  Map().SetStar2(nullptr);
  TakeStar();
}

void MissionScript::TakeStar() {
  ++NbStars;
  World().audioLink->Play();
  ShowStars();
}

void MissionScript::ShowStars() { Hud().SetScore(StarsCollectedLine(NbStars, Star2Pos ? 2 : 1)); }

void MissionScript::Finish(bool won) {
  // Set before anything else, so that IsPlaying is already false when OnFinished runs.
  isFinnished = true;
  StopRoutines();
  CancelInvokes();
  if (myCheckList) myCheckList->StopRoutines();
  Controls().HideTuto();
  OnFinished(won);
}

void MissionScript::MissionOK(const std::string& text, int stars, float delay) {
  if (isFinnished || Config::Step == StepLost) return;
  Finish(true);

  const Ref<VehiclePhysics>& vehicle = Controls().MyVehicle;
  if (vehicle && WinSpawnCharacter) {
    Object& exit = *vehicle->BoardingPoint().FinalOutPos;
    // The height is taken out of the direction, so the player gets out upright even if the target
    // is higher or lower.
    exit.SetRotation(
        LookRotation(Utils::V3ToV3ZeroY(WinSpawnCharacter->Position() - exit.Position())));
  }
  if (PlaysSuccessSound) World().audioOK->Play();
  Controls().CanvasAllControl->SetActive(false);
  Say(text);

  World().winGetStar = NbStars;
  World().winChecklist = IsChecklistDone();
  World().winFinalStar = stars;
  // Must come after Finish, whose CancelInvokes would drop the call.
  Invoke(&MissionScript::ShowWin, delay);
  // Set now rather than when the dialog opens: it stops play during the delay and makes
  // LostMission ignore a late crash.
  Config::Step = StepFinished;
  if (vehicle && StopsVehicleOnSuccess) {
    vehicle->StopAll();
  } else {
    Controls().ResetPlayerInput();
  }
}

void MissionScript::ShowWin() { Config::myMissionManager->WinMission(); }

void MissionScript::MissionFAILED(std::string explanation, Verdict verdict) {
  if (isFinnished || Config::Step == StepLost) return;
  Finish(false);
  // The text and the timing are stored before LostMission, since that call opens the dialog.
  World().LostExplication = std::move(explanation);
  Config::LostDirectShow = verdict == Verdict::AtOnce;
  Config::myMissionManager->LostMission();
}

}  // namespace vandrel
