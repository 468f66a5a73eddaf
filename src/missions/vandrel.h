#pragma once

#include <string>
#include <vector>

#include "core/config.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace vandrel {

class MissionOne;
class SpawnOne;
class StarsMain;
class VehiclePhysics;
class WeatherChange;

/// What a mission's script leaves for the win and lost dialogs.
struct MissionResults {
  int winFinalStar = 0;  ///< 1 to 3
  int winGetStar = 0;    ///< by the mission's type: stars found, place, rockets missed, targets hit
  bool winChecklist = false;
  bool winBool = false;         ///< no cone touched; containers lifted together
  bool winProgressbar = false;  ///< the passenger was content; it stayed low, close or clear
  float winScore = 0;           ///< seconds left
  std::string LostExplication;
  bool MissionMustRepawn = false;  ///< it ended where the player cannot simply get out
};

/// Where a developer's run begins. The first of the mission, the vehicle and the spawn holds.
struct DeveloperStart {
  Ref<MissionOne> DEBUGMission;
  Ref<SpawnOne> DEBUGSpawn;
  Ref<Object> DEBUGSpawnCharacter;  ///< for a character that is in the scene already
  bool WinDirectly = false;
  /// Unless this is Character, the player starts at initVehicle's door.
  Config::PlayerControlEnum InitPlayerControl = Config::PlayerControlEnum::Car;
  Ref<VehiclePhysics> initVehicle;
};

/// The open world: which missions are on offer, and the way into one and back to free roam.
/// The missions and spawns lie below its object, the missions in the order of their ids.
class Vandrel : public Component, public MissionResults, public DeveloperStart {
 public:
  Vandrel() { SetOrder(100); }  // it starts the game once everything else has started

  int NbShowMissionPerAirport = 2;  ///< of those not yet won
  int FreeflightCashPrice = 100;    ///< coins for a unit of FreeflightVehicleDistance
  bool initAutoTime = false;        ///< the time of day runs in free roam
  bool SpecificWeather = false;     ///< free roam keeps initWeather
  Config::WeatherEnum initWeather = Config::WeatherEnum::Foggy;

  Ref<Object> WaterContainer;
  Ref<Object> DetachedVehicleContainer;  ///< holds the vehicles taken from their spawns
  Ref<Object> MissionContainer, SpawnContainer;
  Ref<WeatherChange> myWeather;
  Ref<StarsMain> HiddenStars;
  Ref<Object> AllMissionMapUI;  ///< holds the missions' icons on the full map
  SharedMaterial StarOn, StarOff;
  Sprite sStarOn, sStarOff;
  Ref<AudioSource> audioOK, audioKO, audioLink, audioHit, audioHitWood, audioSea, audioOn, audioOff;

  std::vector<Ref<MissionOne>> AllMissions;
  std::vector<Ref<SpawnOne>> AllSpawn;
  std::vector<Ref<BoxCollider>> AllWater;

  Ref<MissionOne> CurrentMission;
  Ref<Object> CurrentMissionTemplate;   ///< carries the running mission's script
  bool isChooseMission = false;         ///< the boarding under way is for the spawn's mission
  float FreeflightVehicleDistance = 0;  ///< negative while nothing is being counted

  /// Back to free roam.
  void ResetMap();

  /// Lets boats and buckets into the water, until ResetWater makes it solid again.
  void OpenWater();
  void ResetWater();

  /// The first boarding of a vehicle that carries a mission.
  void GetInVehicle(MissionOne& mission);
  void LaunchMission();
  void LaunchMissionAfterLoading();

  void OnWake() override;
  void OnStart() override;

 private:
  void EndMission();
  void OfferMissions();
  void ResetWeather();
  void LoadMissionTemplate();
  void StartAsDeveloper();
  void ShowWin();
};

}  // namespace vandrel
