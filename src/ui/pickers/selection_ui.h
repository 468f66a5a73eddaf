#pragma once

#include <vector>

#include "ui/pickers/picker.h"
#include "ui/pickers/showroom_camera.h"

namespace vandrel {

class SelectionUI;
class SpawnOne;
class VehicleOne;
class VehiclePhysics;

/// A tile of the vehicle picker.
class VehicleSelectionPrefabUI : public Component {
 public:
  Ref<Label> Name;
  Ref<Image> ImageVehicle;
  Ref<Object> UnlockCanvas;  ///< the lock, which holds the next two
  Ref<Image> UnlockImg;
  Ref<Label> UnlockText;
  Ref<Object> RecommendedObj;
  Ref<Object> SelectSprite;  ///< shown while it is the selected one

  Ref<VehicleOne> CurrentVehicle;

  /// `id` is its place in the list.
  void Setup(int id, VehicleOne& vehicle, SelectionUI& selectui);
  void RefreshUI();
  void OnClickSelect();

  /// The first in the list is the spawn's own vehicle, which is never locked.
  UnlockRule Rule() const;

  void OnFrame() override;

 private:
  int ID = 0;
  Ref<SelectionUI> mySelectUI;
  int64_t picture_due_ = 0;  ///< the frame in which to fetch its picture
};

/// The vehicle picker. Whatever is selected is parked at the spawn to be looked at, locked or not;
/// GO boards the last one that was unlocked.
class SelectionUI : public Picker {
 public:
  Ref<ShowroomCamera> myCamera;
  Ref<ScrollView> Strip;
  Template VehicleSelectionPrefab;  ///< carries a VehicleSelectionPrefabUI
  Ref<Label> txtGoMission;

  bool SelectionIsMission = false;
  bool CharacterCannotControl = false;  ///< GO was pressed, so the character walks to the seat

  /// The tiles in their order.
  std::vector<Ref<VehicleSelectionPrefabUI>> Tiles;

  void showSelection(bool yes) { yes ? Open() : Close(); }
  void RefreshList();
  void SetCurrentSelecton(int id, bool fromUser);
  void OnClickGo(bool GO);

 private:
  void Open();
  void Close();
  void ListVehicles();
  void CreateNewVehicle(const VehicleOne& entry);
  void CameraSetNewTarget();

  void Reselect() override;
  std::string UnlockedToast() const override;
  void OnShortOfCoins() override;

  bool isShow = false;
  Config::VehicleTypeEnum VehcileType = Config::VehicleTypeEnum::Airplane;
  Ref<SpawnOne> CurrentSpawn;
  std::vector<Ref<VehicleOne>> VehicleListSorted;
  int CurrentVehiclePosUi = 0;
  Ref<VehicleOne> CurrentVehicleValid;
};

}  // namespace vandrel
