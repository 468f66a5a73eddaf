/*
 * Takes the player into and out of vehicles. GetInOutCarUI offers the buttons, OnClickGoSelection
 * starts a base jump, opens the picker or boards at once, and GoGetInCar does the boarding.
 * Starting a free flight sets its distance to 0; getting out takes that distance, and
 * AddFreeFlightCoins pays for it a second later. The point in reach comes from the character, so
 * there may be none.
 */
#include "core/progress.h"
#include "missions/manage_mission.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "player/boarding/character_interaction.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "ui/hud/popups.h"
#include "ui/manage_dialog.h"
#include "ui/pickers/selection_ui.h"
#include "ui/services.h"
#include "vehicles/aircraft/aircraft_physics.h"

namespace vandrel {

using Mode = Config::PlayerControlEnum;

namespace {

InteractiveObject* PointInReach() {
  const Ref<Character>& character = Config::MyCharacter;
  return character ? character->interaction->currentInteractiveObject.Get() : nullptr;
}

// Tells whether getting out would put the character in the water. A boat that has run aground does
// not count as afloat.
bool IsAfloat() {
  const ControlManager& control = *Config::MyControl;
  if (Config::PlayerControl == Mode::Boat) {
    return control.MyVehicle->GroundType != Config::GroundEnum::Ground;
  }
  return Config::PlayerControl == Mode::Airplane &&
         control.MyAircraft->Status == AircraftPhysics::StatusEnum::Water;
}

}  // namespace

void ManageDialog::GetInOutCarUI(InteractCarStatus status) {
  using enum InteractCarStatus;
  // An unchanged status does no work; ResetStatusInterractCar forgets it, so that the next call
  // takes effect.
  if (std::exchange(currentStatusInterrractCar, status) == status) return;

  const InteractCarStatus offer = Config::MissionStep == MissionFree ? status : None;
  GetInCar->SetActive(offer == GetIn);
  GetOutCar->SetActive(offer == GetOut);
  GetJumpOutCar->SetActive(offer == JumpOut);
  TimeClock->SetActive(offer == None || offer == GetIn);

  Object& jump_button = *Config::MyControl->goJumpBTChar;
  // This goes by the status and not the offer, so the jump button gives way beside a vehicle
  // during a mission as well. It returns only if the character is on the ground; otherwise it is
  // left as it was.
  if (status == GetIn) {
    jump_button.SetActive(false);
  } else if (Character::CurrentStatus() == Character::StatusEnum::Ground) {
    jump_button.SetActive(true);
  }
}

void ManageDialog::GetInCarRefreshUI() {
  const InteractiveObject* point = PointInReach();
  if (!point) return;

  Ref<Object> group = GetInCarMission;
  if (const Ref<VehiclePhysics>& vehicle = point->thisVehicle) {
    const bool flies = dynamic_cast<FlyingVehicle*>(vehicle.Get()) != nullptr;
    for (const Ref<Label>& caption : FreeFlight)
      caption->Text = flies ? "FREE\nFLIGHT" : "FREE\nROAM";
    GetInCarName->Text = vehicle->Name;

    const Ref<MissionOne>& mission = vehicle->CurrentMission;
    // Until mission 1 has earned a star, its vehicle offers the mission alone. After that, a
    // vehicle with a mission offers both choices, unless it is detached, and one without a mission
    // offers only the free ride.
    const bool is_tutorial = mission && mission->Id == 1 && BestStars(1) == 0;
    const bool offers_both = mission && !vehicle->isDetached;
    if (!is_tutorial) group = offers_both ? GetInCarMissionFreeflight : GetInCarFreeflight;
  } else {
    GetInCarName->Text = "Base Jump";
  }
  for (const Ref<Object>& each : {GetInCarMission, GetInCarMissionFreeflight, GetInCarFreeflight}) {
    each->SetActive(each == group);
  }
}

void ManageDialog::OnClickGoSelection(bool isMission) {
  const InteractiveObject* point = PointInReach();
  // Ignores the button in other steps, such as while the shop or the picker is open.
  if (!point || (Config::Step != StepPlaying && Config::Step != StepReady)) return;

  Vandrel& world = *Config::MyVandrel;
  const auto* jump = dynamic_cast<const InteractionBasejump*>(point);
  world.isChooseMission = jump != nullptr;
  // The jump is dealt with before thisVehicle is read, as a point for a base jump need not have a
  // vehicle.
  if (jump) {
    world.GetInVehicle(*jump->thisMission);
  } else if (!point->thisVehicle->isDetached) {
    mySelection->SelectionIsMission = isMission;
    Config::Step = StepSelection;
    showSelectionUI(true);
  } else {
    // A detached vehicle skips the picker. Its ride is measured from 0 in free roam and not at all
    // during a mission.
    world.FreeflightVehicleDistance = Config::MissionStep == MissionFree ? 0 : -1;
    GoGetInCar();
  }
}

void ManageDialog::showSelectionUI(bool yes) {
  if (yes) Config::MyCamera->PlayChangeSound();
  CanvasMenu->SetActive(yes);
  CanvasIngame->SetActive(!yes);
  CanvasSelection->SetActive(yes);
  mySelection->showSelection(yes);
}

void ManageDialog::HideSelection(bool GO) {
  // Reset even when the picker is only cancelled, since OnClickGoSelection accepts this step and
  // the picker can then be opened again.
  Config::Step = StepReady;
  showSelectionUI(false);
  if (!GO) return;
  Config::MyVandrel->isChooseMission = mySelection->SelectionIsMission;
  // A mission is not paid by distance, so its ride is left unmeasured.
  Config::MyVandrel->FreeflightVehicleDistance = mySelection->SelectionIsMission ? -1 : 0;
  GoGetInCar();
}

void ManageDialog::GoGetInCar() {
  Config::MyControl->CanvasAllControl->SetActive(false);
  GetInOutCarUI(InteractCarStatus::None);
  Config::MyCharacter->InputInteraction(true);
  // Advertisements are kept out of missions, and at least a minute apart.
  const bool roaming = Config::MissionStep == MissionFree && !Config::MyVandrel->CurrentMission;
  if (roaming && SecondsSinceInterstitial() >= 60) ShowReadyInterstitial();
}

void ManageDialog::OnClickGetOutCar() {
  if (Character::CurrentStatus() == Character::StatusEnum::Dead) return;
  Vandrel& world = *Config::MyVandrel;
  Config::MyControl->CanvasAllControl->SetActive(true);
  // On water the character does not step out but is put back at the nearest respawn point.
  if (IsAfloat()) {
    Config::myMissionManager->Respawn(RespawnAt::Nearest);
  } else {
    if (Config::PlayerControl == Mode::Boat) world.ResetWater();
    Config::MyCharacter->InputInteraction(false);
  }
  GetInOutCarUI(InteractCarStatus::None);

  // Taking the distance and setting -1 in one step ends the measuring, so the same ride cannot be
  // paid twice.
  const float distance = std::exchange(world.FreeflightVehicleDistance, -1);
  // Also covers -1, when no free flight was being measured.
  if (distance < 1) return;
  // Added rather than assigned, so that getting out again before the payment keeps the earlier
  // distance.
  unpaid_distance_ += distance;
  Invoke(&ManageDialog::AddFreeFlightCoins, 1);
}

void ManageDialog::OnCLickJumpOutCar() {
  auto* aircraft = dynamic_cast<FlyingVehicle*>(Config::MyControl->MyVehicle.Get());
  // Only a flying vehicle that has not crashed can be left in the air.
  if (!aircraft || aircraft->IsCrashed || !Config::MyCharacter) return;
  aircraft->JumpOut();
  Config::MyCharacter->InputInteraction(false);
  Config::MyCharacter->InputJumpOutFromAir();
  GetInOutCarUI(InteractCarStatus::None);
}

void ManageDialog::AddFreeFlightCoins() {
  const float distance = std::exchange(unpaid_distance_, 0);
  // Part coins are dropped: a distance of 2.5 at a price of 25 is 62.5 and pays 62.
  const auto coins = static_cast<int>(distance * Config::MyVandrel->FreeflightCashPrice);
  GainCoins(coins);
  Instantiate(goAddCoins, CanvasIngame.Get())
      .Need<GiveFreeflightCoins>()
      .SetParameters(coins, distance);
  // The coins are already gained; the header waits while the notice counts them up.
  Invoke(&ManageDialog::RefreshCoinUI, 1.6f);
}

}  // namespace vandrel
