/*
 * Lets the player choose a vehicle at a spawn while a separate camera looks at it. Open takes
 * control from the character, lists the suitable vehicles and builds a tile for each. Selecting a
 * tile puts that vehicle on the spawn as a preview, even if it is locked. CurrentVehicleValid
 * remembers the last one that may be used, and OnClickGo puts that one back before the dialog
 * closes. Purchases and videos come back through Reselect, which refreshes the tiles and selects
 * the same one again.
 */
#include "ui/pickers/selection_ui.h"

#include "core/utils.h"
#include "missions/spawn_one.h"
#include "player/boarding/character_interaction.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "ui/manage_dialog.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

using enum Config::VehicleTypeEnum;

namespace {

// A point that is neither a car's, a boat's nor a helicopter's counts as an airplane's.
Config::VehicleTypeEnum KindOf(const InteractiveObject& point) {
  if (dynamic_cast<const InteractionCar*>(&point)) return Car;
  if (dynamic_cast<const InteractionBoat*>(&point)) return Boat;
  return dynamic_cast<const InteractionHelicopter*>(&point) ? Heli : Airplane;
}

}  // namespace

void VehicleSelectionPrefabUI::Setup(int id, VehicleOne& vehicle, SelectionUI& selectui) {
  ID = id;
  CurrentVehicle = vehicle;
  mySelectUI = selectui;
  Name->Text = vehicle.Name;
  // One picture a frame: taking them all at once would stall the camera's fly-in.
  picture_due_ = Time::FrameCount() + id;
}

void VehicleSelectionPrefabUI::OnFrame() {
  if (Time::FrameCount() < picture_due_) return;
  ImageVehicle->Source = CurrentVehicle->Screenshot();
  // One picture is enough, so the tile stops its own frame updates after taking it.
  SetEnabled(false);
}

UnlockRule VehicleSelectionPrefabUI::Rule() const {
  // The first tile is the spawn's own vehicle. It gets a default rule, so the unlock settings in
  // its catalogue entry are not applied here.
  if (ID == 0) return {};
  return {fmt::format("vehicle-{}", CurrentVehicle->GetID()), CurrentVehicle->UnlockType,
          CurrentVehicle->UnlockValue};
}

void VehicleSelectionPrefabUI::RefreshUI() {
  using Kind = Config::UnlockTypeEnum;
  const UnlockRule rule = Rule();
  RecommendedObj->SetActive(CurrentVehicle->IsRecommended || ID == 0);
  UnlockCanvas->SetActive(!rule.IsUnlocked());
  UnlockImg->Source = mySelectUI->IconOf(rule.Type);
  // Hours are rounded down: 7000 seconds left read "1h".
  UnlockText->Text =
      rule.Type == Kind::Cash        ? Utils::FormatSpaceNumber(rule.Price())
      : rule.Type == Kind::Time      ? fmt::format("{}h", std::floor(rule.SecondsLeft() / 3600))
      : rule.Type == Kind::AdsReward ? fmt::format("{}/{}", rule.VideosWatched(), rule.Value)
                                     : fmt::format("{}", rule.Value);
}

void VehicleSelectionPrefabUI::OnClickSelect() { mySelectUI->SetCurrentSelecton(ID, true); }

void SelectionUI::Open() {
  isShow = true;
  CameraMove& chase = *Config::MyCamera;
  Character& character = *Config::MyCharacter;
  // The selection camera starts from the chase camera's pose, so that pose is read before the
  // chase camera is switched off.
  myCamera->Begin(chase.Owner().WorldPose(), *chase.thisCam, character.Owner().Euler().y);
  chase.thisCam->SetEnabled(false);
  Config::MyControl->ChangeControl(Config::PlayerControlEnum::None, true);
  character.InputReset();

  // The character must be at a boarding point when this opens, since the spawn and the kind of
  // vehicle are both taken from it.
  const InteractiveObject& point = *character.interaction->currentInteractiveObject;
  CurrentSpawn = point.thisVehicle->CurrentSpawn;
  VehcileType = KindOf(point);
  const Ref<MissionOne>& mission = CurrentSpawn->myMission;
  if (mission) mission->AllUI->SetActive(false);

  ListVehicles();
  RefreshList();
  // SelectionIsMission has to be set before Open. ListVehicles reads it as well, and when it is
  // true the spawn must have a mission to supply the number.
  txtGoMission->Text = SelectionIsMission   ? fmt::format("MISSION #{}", mission->Id)
                       : VehcileType == Car ? "FREE ROAM"
                                            : "FREE FLIGHT";
}

void SelectionUI::Close() {
  // From here on RefreshList and Reselect return at once, so a late callback cannot touch the
  // tiles or the spawn.
  isShow = false;
  Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, true);
  if (const auto& mission = CurrentSpawn->myMission)
    mission->AllUI->SetActive(mission->isAvailable);
  Config::MyManageDialog->RefreshCoinUI();
  myCamera->Owner().SetActive(false);
  Config::MyCamera->thisCam->SetEnabled(true);
}

// The spawn's own, then those that it recommends, then the rest that suit it.
void SelectionUI::ListVehicles() {
  const VehicleManager& catalogue = *Config::MyVehicleManager;
  VehicleListSorted = {catalogue.GetVehicleFromID(CurrentSpawn->GetVehicleID())};
  const auto add = [&](VehicleOne& entry, bool recommended) {
    // The first mention wins, so a recommended vehicle keeps its flag and place when the full
    // catalogue is added afterwards.
    if (std::ranges::count(VehicleListSorted, Ref(entry)) > 0) return;
    entry.IsRecommended = recommended;
    VehicleListSorted.emplace_back(entry);
  };
  for (const int id : CurrentSpawn->GetRecommendedVehicle())
    add(catalogue.GetVehicleFromID(id), true);

  // The blacklist counts for missions alone, and it filters just the remaining vehicles, not the
  // recommended ones.
  const auto withheld =
      SelectionIsMission ? CurrentSpawn->GetBlacklistVehicle() : std::vector<int>();
  const auto* apron = dynamic_cast<AirplaneSpawnOne*>(CurrentSpawn.Get());
  for (const Ref<VehicleOne>& entry : catalogue.GetAllVehicle(VehcileType)) {
    const auto* plane = dynamic_cast<VehicleOneAirplane*>(entry.Get());
    // Water and land planes are separated only when both the spawn and the entry are for
    // airplanes.
    const bool suits = !apron || !plane || plane->isWater == apron->IsWaterMission;
    if (suits && std::ranges::count(withheld, entry->GetID()) == 0) add(*entry, false);
  }
}

void SelectionUI::RefreshList() {
  if (!isShow) return;
  Header.Show(Config::COINS);
  // Tiles is emptied before the old tiles are destroyed, so it never holds references to destroyed
  // ones.
  for (const auto& tile : std::exchange(Tiles, {})) tile->Owner().DestroyNow();
  // Design units: a tile and the gap after it, the margins, and the least width of the strip.
  constexpr float kTilePitch = 237, kMargins = 40, kLeastWidth = 1280;
  Element& content = *Strip->Content;
  const float tiles = static_cast<float>(VehicleListSorted.size());
  // Four tiles need 4 * 237 + 40 = 988, so the strip stays at 1280. Eight need 1936 and make it
  // scroll.
  content.SetSize({std::max(tiles * kTilePitch + kMargins, kLeastWidth), content.Size().y});
  for (const Ref<VehicleOne>& entry : VehicleListSorted) {
    auto& tile = Instantiate(VehicleSelectionPrefab, &Strip->Content->Owner())
                     .Need<VehicleSelectionPrefabUI>();
    // The size before the tile is added is its index, which SetCurrentSelecton later uses to look
    // it up.
    tile.Setup(static_cast<int>(Tiles.size()), *entry, *this);
    tile.RefreshUI();
    Tiles.emplace_back(tile);
  }
  Strip->ScrollTo(0);
  SetCurrentSelecton(0, false);
}

void SelectionUI::SetCurrentSelecton(int id, bool fromUser) {
  if (fromUser) {
    // A second click on the same tile is ignored. Reselect passes false to get past this check and
    // have the lock examined again.
    if (id == CurrentVehiclePosUi) return;
    PlayClick();
  }
  CurrentVehiclePosUi = id;
  const Ref<VehicleSelectionPrefabUI>& chosen = Tiles.at(id);
  for (const auto& tile : Tiles) tile->SelectSprite->SetActive(tile == chosen);
  // For a locked vehicle CurrentVehicleValid keeps its earlier value, while the preview below
  // still changes.
  if (Present(chosen->Rule())) CurrentVehicleValid = chosen->CurrentVehicle;
  CreateNewVehicle(*chosen->CurrentVehicle);
  // Must follow CreateNewVehicle, because the camera distance is read from the vehicle now parked.
  CameraSetNewTarget();
}

void SelectionUI::CreateNewVehicle(const VehicleOne& entry) {
  const VehiclePhysics* parked = CurrentSpawn->ParkedVehicle();
  // Keeps the parked vehicle if it is already the right one, so selecting it again does not
  // rebuild it.
  if (parked && parked->Id == entry.GetID()) return;
  if (parked) CurrentSpawn->CurrentVehicle->DestroyNow();
  CurrentSpawn->CreateNewVehicle(entry);
  // The old boarding point went with the old vehicle, so the character is pointed at the new
  // one's.
  Config::MyCharacter->interaction->currentInteractiveObject =
      CurrentSpawn->ParkedVehicle()->BoardingPoint();
}

void SelectionUI::CameraSetNewTarget() {
  // The distance is the vehicle's own plus a tenth, up to 30 for airplanes and 20 for helicopters
  // and boats. A default of 25 gives 27.5 for an airplane and 20 for a helicopter. Cars use a
  // fixed 6.
  const float fitting = 1.1f * CurrentSpawn->ParkedVehicle()->CAMERA_DistanceDefault;
  const float distance =
      VehcileType == Car ? 6 : std::min(fitting, VehcileType == Airplane ? 30.0f : 20.0f);
  const Vec3 target = CurrentSpawn->Owner().Position() + kUp * (VehcileType == Car ? 0.6f : 0);
  // A boat's camera looks down from above the boat moored across the jetty, not through its cabin.
  myCamera->FlyTo(target, distance, VehcileType == Boat ? 32 : 12);
}

void SelectionUI::OnClickGo(bool GO) {
  // If a locked vehicle is on show, the last usable one replaces it. This happens whether the
  // player goes or cancels.
  CreateNewVehicle(*CurrentVehicleValid);
  CharacterCannotControl = GO;
  Config::MyManageDialog->HideSelection(GO);
}

void SelectionUI::Reselect() {
  // A reward video can end after the dialog has closed, and there is then nothing to refresh.
  if (!isShow) return;
  for (const auto& tile : Tiles) tile->RefreshUI();
  SetCurrentSelecton(CurrentVehiclePosUi, false);
}

std::string SelectionUI::UnlockedToast() const {
  // Indexed by the vehicle kind, so the order must follow VehicleTypeEnum.
  constexpr std::array kKinds{"Airplane", "Car", "Helicopter", "Boat"};
  return fmt::format("{} <color=orange>{}</color> unlocked !",
                     kKinds[static_cast<int>(VehcileType)],
                     VehicleListSorted.at(CurrentVehiclePosUi)->Name);
}

void SelectionUI::OnShortOfCoins() { Config::MyManageDialog->OnCickShopBT(true); }

}  // namespace vandrel
