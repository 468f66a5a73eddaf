#include "ui/dialogs/lost_gui.h"

#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "platform/storage.h"
#include "ui/dialogs/loading_mission_gui.h"
#include "ui/manage_dialog.h"
#include "ui/services.h"

namespace vandrel {

void LostGui::showLost(bool yes, bool wasmission) {
  if (!yes) {
    FreezeGame(false);  // the back key silences this dialog
    Config::MyManageDialog->showLost(false);
    return ShowInterstitialAd();
  }

  wasMission = wasmission;
  LogMissionFailed(wasMission ? fmt::format("Mission {}", Config::MyVandrel->CurrentMission->Id)
                              : "Freeflight crash");
  // A briefing that was about to open, or is open, would start the mission with a dead pilot.
  const ManageDialog& hub = *Config::MyManageDialog;
  hub.myLoadingGui->CancelInvokes();
  hub.LoadingMission->SetActive(false);
  audioLost->Play();
  Invoke(&LostGui::ShowLostDialog, std::exchange(Config::LostDirectShow, false) ? 0 : 3);
}

void LostGui::ShowLostDialog() {
  goLostMission->SetActive(wasMission);
  goLostSimple->SetActive(!wasMission);
  txtExplication->Text = Config::MyVandrel->LostExplication;
  Config::MyManageDialog->showLost(true);
  Preferences::Save();
}

void LostGui::Leave(RespawnAt where) {
  PlayClick();
  Config::myMissionManager->Respawn(where);
  showLost(false, false);
}

}  // namespace vandrel
