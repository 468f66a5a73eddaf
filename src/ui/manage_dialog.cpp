/*
 * Switches the in-game screens and, each frame, updates the speed readout and the statistics.
 * ShowDialog keeps the menu canvas opposite to the display and the controls, while the shop lies
 * outside it, freezes the game and restores the earlier step on closing. The distance of a free
 * flight gathers in Vandrel's FreeflightVehicleDistance, where a negative value means that none is
 * being measured.
 */
#include "ui/manage_dialog.h"

#include "missions/vandrel.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "ui/dialogs/pause_gui.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/mission_gui.h"
#include "ui/hud/next_mission.h"
#include "ui/menu/shop_ui.h"
#include "ui/pickers/selection_ui.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/cockpit/instruments.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

using Mode = Config::PlayerControlEnum;

namespace {

/// From metres to the kilometres that the player is shown: like the speeds, they flatter.
constexpr float kDistanceScale = 0.003f;

// Aircraft are asked first, since their instruments supply the figure; on foot there is no
// vehicle, and the speed is shown threefold.
float ShownSpeed() {
  const ControlManager& control = *Config::MyControl;
  if (Config::PlayerControl == Mode::Airplane) return control.myToolspeed->avgSpeed;
  if (Config::PlayerControl == Mode::Helicopter) return control.myToolspeedHeli->avgSpeed;
  if (!control.MyVehicle) return 3 * Character::CurrentSpeed();
  return control.MyVehicle->Speed * control.MyVehicle->coefRealVitesse;
}

bool IsFlying() {
  const ControlManager& control = *Config::MyControl;
  if (Config::PlayerControl == Mode::Helicopter) return !control.MyHeli->IsOnGround;
  return Config::PlayerControl == Mode::Airplane &&
         control.MyAircraft->Status == AircraftPhysics::StatusEnum::Fly;
}

}  // namespace

void ManageDialog::OnStart() {
  CanvasUI->SetActive(true);
  CanvasMenu->SetActive(false);
  CanvasIngame->SetActive(true);
  CanvasShop->SetActive(false);
  CanvasSelection->SetActive(false);
  Config::MyVandrel->FreeflightVehicleDistance = -1;
  GetInOutCarUI(InteractCarStatus::None);
  RefreshCoinUI();
}

void ManageDialog::OnFrame() {
  if (Config::PlayerControl == Mode::None) return;
  SpeedText->Text = std::to_string(std::lround(ShownSpeed()));

  // A wreck keeps the speed that it last had.
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  if (vehicle && vehicle->IsCrashed) return;
  // The statistics use the vehicle's own speed, not the one on the readout, and count reversing as
  // distance too. A speed of 10 held for 60 seconds adds 10 * 60 * 0.003 = 1.8.
  const float speed = vehicle ? std::abs(vehicle->Speed) : Character::CurrentSpeed();
  const float distance = speed * Time::Delta() * kDistanceScale;
  Config::StatDistance += distance;
  float& free_flight = Config::MyVandrel->FreeflightVehicleDistance;
  // Walking adds to the total but not to a free flight.
  if (vehicle && free_flight >= 0) free_flight += distance;
  if (IsFlying()) Config::StatTimeflight += Time::Delta();
}

void ManageDialog::ShowDialog(const Ref<Object>& panel, bool yes) {
  // Going through the whole set closes the other dialogs as one opens; with `yes` false none
  // matches and the lot is closed.
  for (const Ref<Object>& each : {PauseUI, LostUI, WinUI, LoadingMission, PauseLowFpsUI}) {
    each->SetActive(yes && each == panel);
  }
  CanvasMenu->SetActive(yes);
  CanvasIngame->SetActive(!yes);
  Config::MyControl->CanvasAllControl->SetActive(!yes);
}

void ManageDialog::showWin(bool yes) {
  ShowDialog(WinUI, yes);
  // The balance may have grown while the header was hidden.
  if (!yes) RefreshCoinUI();
}

void ManageDialog::ActiveMission(bool isMission) {
  myMap->ActiveMission(isMission);
  myMissionGui->ActiveMission(isMission);
  Nextmission->Owner().SetActive(false);
  if (!isMission) ShowNextMission();
}

void ManageDialog::OnClickMapBT() {
  myMap->OnClick();
  Nextmission->Owner().SetActive(false);
  if (Config::MissionStep == MissionFree && !myMap->isMaxMap) ShowNextMission();
}

void ManageDialog::ShowNextMission() {
  // Activated before the refresh, because RefreshMission hides the pointer again when there is
  // nothing to point to.
  Nextmission->Owner().SetActive(true);
  Nextmission->RefreshMission();
}

void ManageDialog::OnCickShopBT(bool yes) {
  // A repeated opening would store StepShop as the step to go back to, and closing would then
  // never leave the shop.
  if (yes == (Config::Step == StepShop)) return;
  FreezeGame(yes);
  CanvasShop->SetActive(yes);
  if (yes) {
    Config::LastStep = std::exchange(Config::Step, StepShop);
    CanvasShop->Need<ShopUI>().OnCloseCallback.Subscribe(*this, [this] { OnCickShopBT(false); });
  } else {
    Config::Step = Config::LastStep;
    // Purchases may have changed both the balance and what the picker should list.
    RefreshCoinUI();
    mySelection->RefreshList();
  }
}

void ManageDialog::OnCickPauseBT() { pauseMenu->askForPause(); }
void ManageDialog::OnCickGarageBT() { Scenes::Load("Garage"); }
void ManageDialog::ShowAchievmentNow() { Instantiate(Resources::Get("Achievement")); }

}  // namespace vandrel
