#pragma once

#include "content/kit/mesh_builder.h"
#include "content/kit/screen.h"
#include "content/player/player_rig.h"
#include "core/layers.h"
#include "core/manage_quality.h"
#include "missions/manage_mission.h"
#include "missions/vandrel.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "player/boarding/character_interaction.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "ui/dialogs/loading_mission_gui.h"
#include "ui/dialogs/lost_gui.h"
#include "ui/manage_dialog.h"
#include "ui/pickers/selection_ui.h"

namespace vandrel {

/// A solid box whose `top` is the middle of its upper face.
inline BoxCollider& AddBlock(Vec3 top, Vec3 size, int layer = GroundLayer) {
  const auto build = [&](Object& block) {
    block.SetLayer(layer);
    block.Add<BoxCollider>().Size = size;
    block.Add<MeshRenderer>(
        Share(MeshBuilder().Paint(Color::Hex(0x8DB868)).Box(kZero, size).Build()));
  };
  return *Instantiate({"Block", build}, Pose{top - kUp * (size.y / 2)}).Get<BoxCollider>();
}

/// The managers that the player reports to. They wake but never run, and have no screens.
inline void AddIdleManagers(Object& scene) {
  const auto blank = [&]() -> Object& { return AddArea(scene, "Blank"); };
  scene.Add<ManageMission>();
  scene.Add<ManageQuality>().SetEnabled(false);
  auto& world = blank().Add<Vandrel>();
  world.WaterContainer = blank();
  world.SetEnabled(false);

  auto& hub = scene.Add<ManageDialog>();
  hub.SetEnabled(false);
  for (Ref<Object>* panel : {&hub.GetInCar, &hub.GetInCarFreeflight, &hub.GetInCarMission,
                             &hub.GetInCarMissionFreeflight, &hub.GetOutCar, &hub.GetJumpOutCar,
                             &hub.TimeClock, &hub.LoadingMission}) {
    *panel = blank();
  }
  hub.GetInCarName = blank().Add<Label>();

  Object& dialogs = blank();
  dialogs.SetActive(false);
  hub.mySelection = dialogs.Add<SelectionUI>();
  hub.myLoadingGui = dialogs.Add<LoadingMissionGui>();
  hub.myLostGui = dialogs.Add<LostGui>();
  hub.myLostGui->audioLost = scene.Add<AudioSource>();
}

/// The player's rig and character, at the origin of a 2 km lawn with nothing else on it.
inline void BuildPlayerStage() {
  BindControls();
  AddCharacterResources();
  AddBlock(kZero, {2000, 10, 2000});
  Instantiate({"Stage", [](Object& scene) {
                 AddIdleManagers(scene);
                 AddPlayerRig(scene);
               }});
  Instantiate(Resources::Get("character/Character0"));
  // A scene starts with nothing controlled, whatever the test before was driving.
  Config::PlayerControl = Config::PlayerControlEnum::None;
  Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, true);
  // In free roam, whatever the test before left behind.
  Config::myMissionManager->BeginFreeflight();
}

}  // namespace vandrel
