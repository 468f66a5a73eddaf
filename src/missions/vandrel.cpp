/*
 * Switches the world between free flight and a mission. ResetMap ends the mission in hand and puts
 * missions, spawns, water and weather back. GetInVehicle records a mission and, if one was chosen,
 * LaunchMission hides the free-flight things at once and leaves the mission's own objects to a
 * delayed load. CurrentMission is shared by these steps: it must be set before the launch, and
 * EndMission clears it.
 */
#include "missions/vandrel.h"

#include <map>

#include "core/manage_quality.h"
#include "core/progress.h"
#include "missions/hidden_stars.h"
#include "missions/manage_mission.h"
#include "missions/mission_one.h"
#include "missions/spawn_one.h"
#include "player/boarding/character_interaction.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/character/paraglider_manager.h"
#include "player/control_manager.h"
#include "ui/manage_dialog.h"
#include "ui/services.h"
#include "vehicles/vehicle_physics.h"
#include "world/weather_change.h"

namespace vandrel {
namespace {

template <class T>
std::vector<Ref<T>> ActiveBelow(const Object& object) {
  // Only objects active at this moment are found, so one that is switched on later does not join
  // the lists built in OnWake.
  const std::vector<T*> found = object.GetAllBelow<T>(Object::Search::Active);
  return {found.begin(), found.end()};
}

}  // namespace

void Vandrel::OnWake() {
  Config::MyVandrel = this;
  AllMissions = ActiveBelow<MissionOne>(Owner());
  AllSpawn = ActiveBelow<SpawnOne>(Owner());
  AllWater = ActiveBelow<BoxCollider>(*WaterContainer);
}

void Vandrel::OnStart() {
  Config::isRestarting = true;
  if (Config::DEBUG) {
    StartAsDeveloper();
  } else {
    Config::myMissionManager->Respawn(RespawnAt::LastPosition);
    Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, true);
  }
  Config::isRestarting = false;
}

// Takes the first that is set of a mission, a starting vehicle type and a spawn. With none of
// them, the player stays where the first block put them.
void Vandrel::StartAsDeveloper() {
  if (Config::MyCharacter) {
    Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, true);
    Config::MyCharacter->Owner().SetPose(DEBUGSpawnCharacter->WorldPose());
    ResetMap();
  } else {
    Config::myMissionManager->Respawn(RespawnAt::LastPosition);
  }

  ControlManager& control = *Config::MyControl;
  if (DEBUGMission) {
    // Makes GetInVehicle launch the mission instead of beginning free flight.
    isChooseMission = true;
    control.MyVehicle = DEBUGMission->mySpawn->ParkedVehicle();
    control.SetVehicleType();
    if (control.MyVehicle) {
      control.MyVehicle->SetMission(DEBUGMission.Get());
      Config::MyCharacter->ForceCharacterPos(control.MyVehicle->BoardingPoint());
    } else {
      GetInVehicle(*DEBUGMission);  // a mission on foot has no vehicle to walk to
    }
    if (WinDirectly) Invoke(&Vandrel::ShowWin, 6);
  } else if (InitPlayerControl != Config::PlayerControlEnum::Character) {
    control.MyVehicle = initVehicle;
    control.SetVehicleType();
    if (initVehicle) Config::MyCharacter->ForceCharacterPos(initVehicle->BoardingPoint());
  } else if (DEBUGSpawn) {
    Config::MyCamera->Owner().SetPosition(DEBUGSpawn->Owner().Position());
    Config::myMissionManager->Respawn(RespawnAt::Nearest);
  }
}

void Vandrel::ShowWin() { Config::myMissionManager->WinMission(); }

// A trigger does not hold bodies up, so things can pass into the water until ResetWater makes the
// colliders solid again.
void Vandrel::OpenWater() {
  for (const Ref<BoxCollider>& water : AllWater) water->SetTrigger(true);
}

void Vandrel::ResetWater() {
  for (const Ref<BoxCollider>& water : AllWater) water->SetTrigger(false);
}

void Vandrel::ResetMap() {
  // A boat that is still being driven would be thrown out of solid water.
  if (Config::PlayerControl != Config::PlayerControlEnum::Boat || !Config::MyControl->MyVehicle) {
    ResetWater();
  }
  // EndMission dereferences CurrentMission, so it may run only while there is one.
  if (CurrentMission) EndMission();

  Config::MyCharacter->SetDragGliderDefault();
  Config::MyCharacter->SetDragFallDefault();
  Config::MyControl->MyParaglider->Reset();

  OfferMissions();
  MissionContainer->SetActive(true);
  HiddenStars->ActiveAllStars(true);
  // Must follow OfferMissions, which hands each mission its new availability: a spawn gives its
  // parked vehicle the mission only if isAvailable is set.
  for (const Ref<SpawnOne>& spawn : AllSpawn) spawn->Reset();
  SpawnContainer->SetActive(true);
  ResetWeather();

  Config::MyManageDialog->ActiveMission(false);
  Config::MyControl->HideTuto();
  Config::MyManageDialog->ResetStatusInterractCar();
  Config::MyQuality->SetGrass(false);
  Config::MyQuality->SetITS(true);
  LogScreenView("Freeflight");
}

void Vandrel::EndMission() {
  // A mission ended within the 0.8 s loading delay would otherwise still load, with CurrentMission
  // already null.
  CancelInvoke(&Vandrel::LoadMissionTemplate);
  for (const Ref<Object>& hidden : CurrentMission->HideObject) hidden->SetActive(true);
  if (CurrentMissionTemplate) CurrentMissionTemplate->DestroyNow();
  CurrentMission = nullptr;
  // Lifts the speed limit that LaunchMission put on the vehicle.
  if (const auto& vehicle = Config::MyControl->MyVehicle) vehicle->SetMaxSpeedInit();
}

// Missions that already have stars stay available and use up no place; the others fill the places
// of their airport in list order. With a limit of 2, an airport whose missions have 3, 0, 0 and 0
// stars offers the first three.
void Vandrel::OfferMissions() {
  std::map<Config::AirportEnum, int> open;
  for (const Ref<MissionOne>& mission : AllMissions) {
    const int stars = BestStars(mission->Id);
    const bool available = stars > 0 || open[mission->Airport] < NbShowMissionPerAirport;
    if (available && stars == 0) ++open[mission->Airport];
    mission->Reset(available, stars);
  }
}

void Vandrel::ResetWeather() {
  if (SpecificWeather) {
    myWeather->SetSpecificWeather(initWeather);
  } else {
    myWeather->StartStopWeatherAuto(true);
  }
  myWeather->StartStopTimeAuto(initAutoTime);
  // A mission may have hidden the clouds. Below medium quality they are left as they are.
  if (Config::Quality >= QualityMedium) myWeather->CloudsContainer->SetActive(true);
}

void Vandrel::GetInVehicle(MissionOne& mission) {
  CurrentMission = mission;
  isChooseMission ? LaunchMission() : Config::myMissionManager->BeginFreeflight();
}

void Vandrel::LaunchMission() {
  // Clears what the last mission left, since the new script writes its results only when it is
  // won.
  winScore = 0;
  winFinalStar = winGetStar = 0;
  winChecklist = MissionMustRepawn = false;

  MissionContainer->SetActive(false);
  SpawnContainer->SetActive(false);
  Config::MyManageDialog->ActiveMission(true);
  HiddenStars->ActiveAllStars(false);
  Config::MyCharacter->interaction->ResetInterraction();
  if (CurrentMission->HideGrass) Config::MyQuality->SetGrass(true);
  if (CurrentMission->HideTraffic) Config::MyQuality->SetITS(false);

  const Ref<VehiclePhysics>& driven = Config::MyControl->MyVehicle;
  for (Object* taken : DetachedVehicleContainer->Children()) {
    // Vehicles taken earlier are removed except the one being driven. The children are roots with
    // the physics somewhere below them, hence the test for being within.
    if (!driven || !driven->Owner().IsWithin(*taken)) taken->Destroy();
  }

  Config::myMissionManager->LaunchLoadingMission();
  Invoke(&Vandrel::LoadMissionTemplate, 0.8f);
  if (driven) driven->SetMissionMaxSpeed(CurrentMission->MaxSpeed);
  LogScreenView(fmt::format("Mission {}", CurrentMission->Id));
}

void Vandrel::LoadMissionTemplate() {
  // Comes before the check for a template, so a mission without one still hides its objects.
  // EndMission shows the same list again.
  for (const Ref<Object>& hidden : CurrentMission->HideObject) hidden->SetActive(false);
  const Template& recipe = CurrentMission->MissionTemplate;
  if (!recipe) return;
  // In debug mode an object in the scene with the template's name is used in place of a new copy,
  // and EndMission destroys it just the same.
  Object* laid_out_by_hand = Config::DEBUG ? Object::Find(recipe.Name) : nullptr;
  CurrentMissionTemplate = laid_out_by_hand ? laid_out_by_hand : &Instantiate(recipe);
}

void Vandrel::LaunchMissionAfterLoading() { myWeather->SetSpecificTime(0.5f); }

}  // namespace vandrel
