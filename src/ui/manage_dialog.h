#pragma once

#include "core/config.h"
#include "ui/feedback.h"

namespace vandrel {

class LoadingMissionGui;
class LostGui;
class MapGui;
class MissionGui;
class NextMission;
class PauseGui;
class SelectionUI;
class WinGui;

/// Which of the boarding buttons is on offer.
enum class InteractCarStatus { Unset = -1, None, GetIn, GetOut, JumpOut };

/// The hub of the in-game screens: it switches the dialogs, offers the boarding buttons, and keeps
/// the speed readout, the statistics and the pay for free flights.
class ManageDialog : public Component {
 public:
  Ref<Object> CanvasUI;      ///< holds all the rest
  Ref<Object> CanvasMenu;    ///< shown while a dialog or the picker is open
  Ref<Object> CanvasIngame;  ///< the heads-up display, shown the rest of the time
  Ref<Object> CanvasShop, CanvasSelection;
  Ref<Object> PauseUI, LostUI, WinUI, LoadingMission, PauseLowFpsUI;

  Ref<PauseGui> pauseMenu;
  Ref<LostGui> myLostGui;
  Ref<WinGui> myWinGui;
  Ref<LoadingMissionGui> myLoadingGui;
  Ref<SelectionUI> mySelection;
  Ref<MapGui> myMap;
  Ref<MissionGui> myMissionGui;
  Ref<NextMission> Nextmission;

  Ref<Object> GetInCar;  ///< holds the next three, of which one shows
  Ref<Object> GetInCarFreeflight, GetInCarMission, GetInCarMissionFreeflight;
  std::vector<Ref<Label>> FreeFlight;  ///< the captions of the free-flight buttons
  Ref<Label> GetInCarName;
  Ref<Object> GetOutCar, GetJumpOutCar;
  Ref<Object> TimeClock;
  Ref<Label> SpeedText;
  Balances Header;
  Template goAddCoins;  ///< carries a GiveFreeflightCoins

  InteractCarStatus currentStatusInterrractCar = InteractCarStatus::Unset;

  // Each opens its dialog in place of any other, or closes them all.
  void showPause(bool yes) { ShowDialog(PauseUI, yes); }
  void showLoadingMission(bool yes) { ShowDialog(LoadingMission, yes); }
  void showLost(bool yes) { ShowDialog(LostUI, yes); }
  void showPauseLowFps(bool yes) { ShowDialog(PauseLowFpsUI, yes); }
  void showWin(bool yes);

  /// During a mission it offers nothing, whatever the status.
  void GetInOutCarUI(InteractCarStatus status);
  void ResetStatusInterractCar() { currentStatusInterrractCar = InteractCarStatus::Unset; }
  /// Fits the get-in buttons to the boarding point that the character stands at.
  void GetInCarRefreshUI();

  void OnClickGoSelection(bool isMission);
  void HideSelection(bool GO);
  void GoGetInCar();
  void OnClickGetOutCar();
  void OnCLickJumpOutCar();

  void ActiveMission(bool isMission);
  void RefreshCoinUI() { Header.Show(Config::COINS); }
  void OnCickShopBT(bool yes);
  void OnCickPauseBT();
  void OnCickGarageBT();
  void OnClickMapBT();
  void showAchievement() { Invoke(&ManageDialog::ShowAchievmentNow, 3); }

  void OnWake() override { Config::MyManageDialog = this; }
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowDialog(const Ref<Object>& panel, bool yes);
  void showSelectionUI(bool yes);
  void ShowNextMission();
  void AddFreeFlightCoins();
  void ShowAchievmentNow();

  float unpaid_distance_ = 0;
};

}  // namespace vandrel
