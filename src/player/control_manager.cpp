/*
 * Switches the player between walking and the kinds of vehicle, and places new vehicles at spawns.
 * ChangeControl is the centre: it stores the new mode, hides the panels, tells the old character
 * or vehicle to let go, destroys a replaced vehicle, and then sets up the new side through
 * EnterCharacter or EnterVehicle. The mode lives in Config, where the input code reads it too.
 * ActiveControl is the last step, at once for a vehicle and after a delay on foot, because the
 * mode's panel stays unseen until the canvas around it is shown.
 */
#include "player/control_manager.h"

#include "core/fps.h"
#include "core/manage_quality.h"
#include "missions/mission_one.h"
#include "missions/spawn_one.h"
#include "platform/input.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/input/input_clavier.h"
#include "player/input/input_gyro.h"
#include "player/input/player_move.h"
#include "player/widgets/ctrl_button.h"
#include "player/widgets/drive_pads.h"
#include "player/widgets/pads.h"
#include "ui/dialogs/loading_mission_gui.h"
#include "ui/manage_dialog.h"
#include "ui/pickers/selection_ui.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/boat/boat_physics.h"
#include "vehicles/car/car_physics.h"
#include "vehicles/cockpit/tool_lights.h"
#include "vehicles/helicopter/helicopter_physics.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {

using Mode = Config::PlayerControlEnum;

namespace {

constexpr std::array kModeNames{"Car", "Character", "Airplane", "Helicopter", "Boat", "None"};

template <class Kind>
void File(Ref<Kind>& slot, VehiclePhysics* vehicle) {
  // A vehicle of another kind, or none, leaves the slot as it was, so the last car stays on file
  // while the player flies.
  if (auto* match = dynamic_cast<Kind*>(vehicle)) slot = match;
}

// The vehicle component sits on a child of the instantiated root, so the parent has to go for
// nothing to be left behind.
void DestroyWhole(VehiclePhysics& vehicle) { vehicle.Owner().Parent()->Destroy(); }

}  // namespace

void ControlManager::OnWake() {
  Config::MyControl = this;
  if (!Config::muteAll) AudioListener::SetPaused(false);
}

void ControlManager::OnStart() {
  inClavier = Owner().Need<InputClavier>();
  inClavier->StartMe();
  SetLeftMode();
  SetPad();
  Config::Step = StepReady;
}

void ControlManager::OnFrame() {
  inClavier->UpdateMe();
  if (Input::BackPressed()) GoBack();
}

void ControlManager::GoBack() {
  ManageDialog& dialogs = *Config::MyManageDialog;
  // The step names the screen that is open, so the back button closes that one. With none of these
  // open it acts as the pause button.
  switch (Config::Step) {
    case StepLoadingMission:
      return dialogs.myLoadingGui->onClickAbort();
    case StepLowFpsPause:
      return Ref(Object::Find("Fps"))->Need<Fps>().HideCheckFpsDialog();
    case StepShop:
      return dialogs.OnCickShopBT(false);
    case StepSelection:
      return dialogs.HideSelection(false);
    default:
      return dialogs.OnCickPauseBT();
  }
}

VehiclePhysics* ControlManager::Slot(Mode mode) const {
  switch (mode) {
    case Mode::Car:
      return MyCar.Get();
    case Mode::Airplane:
      return MyAircraft.Get();
    case Mode::Helicopter:
      return MyHeli.Get();
    case Mode::Boat:
      return MyBoat.Get();
    // Character and None have no slot, and callers test for null.
    default:
      return nullptr;
  }
}

void ControlManager::SetVehicleType() {
  File(MyAircraft, MyVehicle.Get());
  File(MyHeli, MyVehicle.Get());
  File(MyCar, MyVehicle.Get());
  File(MyBoat, MyVehicle.Get());
}

// A vehicle mode needs newVehicle, because EnterVehicle uses MyVehicle without a test. For
// Character and None the default null clears it.
void ControlManager::ChangeControl(Mode NewControl, bool init, VehiclePhysics* newVehicle) {
  if (!init && NewControl == Config::PlayerControl) return;
  if (Config::DEBUG) Log::Info("Change Control : {}", kModeNames[static_cast<int>(NewControl)]);

  const Mode old = std::exchange(Config::PlayerControl, NewControl);
  HideControls();
  Owner().Need<PlayerMove>().ReleaseNos();
  Config::MyQuality->SetFTSParameters(NewControl);
  MyVehicle = newVehicle;

  if (old == Mode::Character && Config::MyCharacter) Config::MyCharacter->InputChangeControl(false);
  // MyVehicle already holds the new vehicle here, so the one being left is found through its slot.
  // It is told to let go before the next line may destroy it.
  if (VehiclePhysics* left = Slot(old)) left->InputChangeControl(false);
  // Must run before EnterVehicle files the new vehicle, or the slot would no longer lead to the
  // old one. With car A on file, boarding car B destroys A, while boarding A again keeps it.
  // Stepping out on foot destroys nothing.
  if (VehiclePhysics* kept = Slot(NewControl); kept && kept != newVehicle) DestroyWhole(*kept);

  if (NewControl == Mode::Character) {
    EnterCharacter(old);
  } else if (NewControl != Mode::None) {
    EnterVehicle();
  }
  Config::MyCamera->ChangeFocusCam(NewControl, init);
}

void ControlManager::HideControls() {
  for (const Ref<Object>& group : {CanvasAirplaneControl, CanvasCharacterControl, CanvasCarControl,
                                   CanvasHeliControl, CanvasBoatControl, CanvasAllControl}) {
    group->SetActive(false);
  }
}

void ControlManager::EnterVehicle() {
  const Mode mode = Config::PlayerControl;
  // Comes first because the gear set-up below reads the aircraft from its slot.
  SetVehicleType();
  CanvasAirplaneControl->SetActive(mode == Mode::Airplane);
  CanvasHeliControl->SetActive(mode == Mode::Helicopter);
  CanvasBoatControl->SetActive(mode == Mode::Boat);
  CanvasCarControl->SetActive(mode == Mode::Car);
  if (mode == Mode::Car) goNosButton->SetActive(true);
  ActiveControl();
  MyVehicle->InputChangeControl(true);
  myLightsTool->SetCurrentState();

  if (mode == Mode::Airplane) {
    ctrlGears->SetEnabled(MyAircraft->hasAnimGear);
    ctrlGears->SetState(MyAircraft->GearON, true);
    if (!MyAircraft->hasAnimGear) ctrlGears->SetDesactivateState();
    myCtrlCamera->SetState(0, true);
    SetActionAircraftBT(false);
  } else if (mode == Mode::Helicopter) {
    myCtrlCameraHeli->SetState(0, true);
    ctrlEngineHeli->SetState(false, true);
    SetActionHeliBT(HeliButtons::Camera);
  } else if (mode == Mode::Car) {
    myCtrlCameraCar->SetState(0, true);
  } else if (mode == Mode::Boat) {
    myCtrlCameraBoat->SetState(0, true);
  }
}

void ControlManager::EnterCharacter(Mode from) {
  CanvasCharacterControl->SetActive(true);
  Config::MyCharacter->InputChangeControl(true);
  // This return also leaves the picker's flag unread, as it is only consumed on the path below.
  if (from == Mode::Car) return Invoke(&ControlManager::ActiveControl, 1.9f);  // climbing out

  // After the picker's GO the character walks to its seat by itself.
  const bool boarding =
      std::exchange(Config::MyManageDialog->mySelection->CharacterCannotControl, false);
  // When the character is boarding, the controls stay hidden until EnterVehicle shows them.
  // Reading the flag also clears it, so the next change to walking shows them as usual.
  if (!boarding) Invoke(&ControlManager::ActiveControl, 0.3f);
}

void ControlManager::ActiveControl() {
  // Drops a delayed call from EnterCharacter. If the player boards again within the 1.9 wait, the
  // old call must not fire later and bring back controls hidden since.
  CancelInvokes();
  CanvasAllControl->SetActive(true);
}

void ControlManager::SetActionAircraftBT(bool on) {
  goActionAircraft->SetActive(on);
  ctrlGears->Owner().SetActive(!on);
}

void ControlManager::SetActionHeliBT(HeliButtons type) {
  // Magnet and Water replace the camera button with the holder of their two buttons, of which one
  // is then shown. Rockets keeps the camera button and adds the fire button.
  const bool slung = type == HeliButtons::Magnet || type == HeliButtons::Water;
  goCameraBTHeli->SetActive(!slung);
  goActionHeli->SetActive(slung);
  goActionHeliFire->SetActive(type == HeliButtons::Rockets);
  goActionHeliDockerBT->Owner().SetActive(type == HeliButtons::Magnet);
  goActionHeliWaterBT->Owner().SetActive(type == HeliButtons::Water);
}

void ControlManager::ResetPlayerInput() {
  // A vehicle takes precedence, and the character is reset only when the player is on foot.
  if (MyVehicle) {
    MyVehicle->InputReset();
  } else if (Config::PlayerControl == Mode::Character && Config::MyCharacter) {
    Config::MyCharacter->InputReset();
  }
}

void ControlManager::ResetPlayerInputAfterLoadingMission() {
  if (MyVehicle) MyVehicle->StartAfterLoadingMission();
}

void ControlManager::OnClickSetSpeed(float s) {
  if (MyVehicle) MyVehicle->SetMaxSpeed(s);
}

void ControlManager::SetLeftMode() {
  for (const Ref<CarUIPatron>& layout : {patronCar, patronBoat}) {
    if (layout) layout->SetLeftMode(Config::leftHand);
  }
}

void ControlManager::SetPad() {
  // Tilt replaces the stick pads of the aeroplane and helicopter. The way the device is held at
  // this moment becomes level flight.
  const bool tilt = Config::PadMode == PadModeGyro;
  ctrlPitchRoll->Owner().SetActive(!tilt);
  ctrlTurnHeli->Owner().SetActive(!tilt);
  if (tilt) Owner().Need<InputGyro>().ResetRoll();
}

void ControlManager::ClearSpawn(Vec3 position) {
  for (const Collider* collider : Physics::OverlapSphere(position, 3)) {
    if (collider->IsTrigger()) continue;  // a boarding zone reaches far beyond its vehicle
    const RigidBody* body = collider->AttachedBody();
    // A collider may belong to any part of a vehicle, so the vehicle is looked up through the
    // rigid body it is attached to. Scenery and the vehicle being driven are passed over.
    auto* vehicle = body ? body->Owner().Get<VehiclePhysics>() : nullptr;
    if (!vehicle || vehicle->IsDriven()) continue;
    // The character may still be climbing out of it.
    const Ref<Object>& character = Config::MyCharacterGO;
    // Detached first, or the character would be destroyed along with the vehicle that still holds
    // it.
    if (character && character->IsWithin(vehicle->Owner())) character->SetParent(nullptr);
    DestroyWhole(*vehicle);
  }
}

Object& ControlManager::CreateNewVehicle(SpawnOne& spawn, const VehicleOne& entry) {
  const Object& place = spawn.Owner();
  // Has to precede the instantiation, as a new vehicle has no driver and would itself be cleared
  // away.
  ClearSpawn(place.Position());

  Object& root = Instantiate(entry.VehicleTemplate, spawn.AllGO.Get());
  VehiclePhysics& vehicle = root.Child(0).Need<VehiclePhysics>();
  // SpawnXOffset runs along the spawn's forward direction. Offsets of Y 1 and X 2 put the vehicle
  // one unit up and two ahead. The pose goes to the vehicle's own object, not to the root.
  const Vec3 offset = kUp * vehicle.SpawnYOffset + place.Forward() * vehicle.SpawnXOffset;
  vehicle.Owner().SetPose({place.Position() + offset, place.Rotation()});
  vehicle.Name = entry.Name;
  vehicle.Id = entry.GetID();
  vehicle.SetSpawn(&spawn);
  if (spawn.myMission && spawn.myMission->isAvailable) vehicle.SetMission(spawn.myMission.Get());
  return root;
}

}  // namespace vandrel
