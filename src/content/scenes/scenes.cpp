/*
 * Fills the registries from which the game loads things by name. AddGameContent puts the service
 * settings in place first, then adds resources and scenes; the builders are handed over as
 * functions and not called here.
 */
#include "content/scenes/scenes.h"

#include "content/player/player_rig.h"
#include "content/screens/cues.h"
#include "content/screens/notices.h"
#include "content/services/settings_file.h"
#include "content/services/third_party.h"
#include "core/start_up.h"

namespace vandrel {
namespace {

void BuildClick(Object& root) {
  // The object outlives a change of scene, so a click on a button that loads one is not cut short.
  root.Add<DontDestroy>();
  root.Add<AudioSource>().Clip = Cues().Click;
  root.Add<AudioClic>();
}

void BuildServices(Object& root) {
  root.Add<DontDestroy>();
  root.Add<MasterManager>();
  AddPublisherServices(root);
}

}  // namespace

void AddGameContent(int start_mission) {
  ServiceSettings::Get() = ReadServiceSettings();
  BindControls();
  AddCharacterResources();
  Resources::Add({"ClicButton", BuildClick});
  Resources::Add({"ThirdParty", BuildServices});
  Resources::Add(AchievementBanner());
  Scenes::Add("Menu", MenuScene());
  Scenes::Add("Garage", GarageScene());
  Scenes::Add("FreeFlight", FreeFlightScene(start_mission));
  AddPainterResources();
  Scenes::Add("Painter", PainterScene());
}

}  // namespace vandrel
