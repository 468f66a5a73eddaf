#pragma once

#include "core/config.h"
#include "player/control_panels.h"

namespace vandrel {

class AircraftPhysics;
class BoatPhysics;
class CarPhysics;
class HelicopterPhysics;
class InputClavier;
class ParagliderManager;
class SpawnOne;
class VehicleOne;
class VehiclePhysics;

/// Knows what the player controls, and hands the input, the on-screen controls and the camera over
/// when that changes. Its object also carries an InputClavier, a PlayerMove and an InputGyro.
class ControlManager : public Component, public ControlPanels, public TutorialHints {
 public:
  /// What the helicopter has in the place of its action button.
  enum class HeliButtons { Camera, Magnet, Water, Rockets };

  ControlManager() { SetOrder(-100); }  // vehicles and the canopy look for it as they wake

  Ref<VehiclePhysics> MyVehicle;  ///< empty on foot

  // The last of each kind that was boarded. Boarding another of that kind destroys it.
  Ref<CarPhysics> MyCar;
  Ref<AircraftPhysics> MyAircraft;
  Ref<HelicopterPhysics> MyHeli;
  Ref<BoatPhysics> MyBoat;

  Ref<ParagliderManager> MyParaglider;

  /// `init` switches even to the present mode, and makes the camera cut instead of glide.
  void ChangeControl(Config::PlayerControlEnum NewControl, bool init,
                     VehiclePhysics* newVehicle = nullptr);

  /// Shows the on-screen controls.
  void ActiveControl();

  /// The aeroplane's action button takes the place of its gear button.
  void SetActionAircraftBT(bool on);
  void SetActionHeliBT(HeliButtons type);

  void ResetPlayerInput();
  void ResetPlayerInputAfterLoadingMission();

  /// Files MyVehicle in the slot of its kind.
  void SetVehicleType();

  /// Parks a catalogue vehicle at a spawn, clearing away any that stands there, and gives its root.
  Object& CreateNewVehicle(SpawnOne& spawn, const VehicleOne& entry);

  void OnClickSetSpeed(float s);

  // These apply the saved options.
  void SetLeftMode();
  void SetPad();

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  VehiclePhysics* Slot(Config::PlayerControlEnum mode) const;
  void HideControls();
  void EnterVehicle();
  void EnterCharacter(Config::PlayerControlEnum from);
  void ClearSpawn(Vec3 position);
  void GoBack();

  Ref<InputClavier> inClavier;
};

}  // namespace vandrel
