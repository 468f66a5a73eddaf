/*
 * Runs the mission briefing from its delayed opening to the start or the abort.
 * showLoadingMission(true) hides the game's canvases and schedules ShowDialog, which fills in the
 * texts from the current mission; OnFrame then swaps the loading label for the go button once the
 * wait is over. Launch and abort both end in showLoadingMission(false).
 */
#include "ui/dialogs/loading_mission_gui.h"

#include "core/progress.h"
#include "missions/manage_mission.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "ui/dialogs/star_rules.h"
#include "ui/manage_dialog.h"
#include "ui/services.h"

namespace vandrel {

void LoadingMissionGui::showLoadingMission(bool yes) {
  if (yes) {
    Invoke(&LoadingMissionGui::ShowDialog, 0.8f);
    Config::MyManageDialog->CanvasIngame->SetActive(false);
    Config::MyControl->CanvasAllControl->SetActive(false);
  } else {
    // Drops a ShowDialog still waiting out its 0.8 seconds, which would otherwise open the
    // briefing after it was closed.
    CancelInvokes();
    Config::MyManageDialog->showLoadingMission(false);
    RefreshSquareTiles();
    HideBanner();
  }
}

void LoadingMissionGui::ShowDialog() {
  Config::MyManageDialog->showLoadingMission(true);
  audioLoading->Play();
  ShowLoadingBanner();

  const MissionOne& mission = *Config::MyVandrel->CurrentMission;
  txtMissionName->Text = fmt::format("MISSION #{}", mission.Id);
  txtMissionDesc->Text = mission.Desc;
  textCoinsPrice->Text = fmt::format("x{}", mission.CashPrice);
  const StarConditions conditions = DescribeStars(mission);
  txtPalier3Stars->Text = conditions.Third;
  txtPalier2Stars->Text = conditions.Second;
  Best.Light(BestStars(mission.Id));

  wait_.Restart(Config::DEBUG ? LoadingLabel::kWait : 0);
  // Run at once, so the button and the label match the restarted wait from the first frame.
  OnFrame();
}

void LoadingMissionGui::OnFrame() {
  const bool ready = wait_.Advance(*Loading);
  BtGo->SetActive(ready);
  Loading->Owner().SetActive(!ready);
}

void LoadingMissionGui::onClickLaunchMission() {
  if (Config::MissionStep != MissionLoading) return;
  Config::myMissionManager->BeginMission();
  Start(CloseShortly());
}

// The script takes a frame or two to set its scene.
Routine LoadingMissionGui::CloseShortly() {
  co_await Frames(3);
  // If the game was paused within those three frames, the briefing is left open.
  if (Config::Step != StepPaused) showLoadingMission(false);
}

void LoadingMissionGui::onClickAbort() {
  Config::myMissionManager->Respawn(RespawnAt::Retry);
  showLoadingMission(false);
}

}  // namespace vandrel
