#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/config.h"
#include "platform/render.h"
#include "platform/text.h"

namespace vandrel {

class MissionMapUI;
class SpawnOne;

/// How much of a spawn shows, by its distance from the player.
enum class DisplayLevel { Unknown = -1, Hidden, Far, Near };

/// A mission's sign in the world, and its icon on the map. From afar the sign gives the distance,
/// and close by the description.
class MissionOneUI : public Component {
 public:
  int Id = 0;  ///< from 1
  std::string Desc;

  Ref<MissionMapUI> myMapMission;
  Ref<Object> SpawnMapUI;  ///< the spot that the icon marks
  Ref<Object> AllUI;       ///< the sign
  Ref<WorldText> NameUI, DescUI, DistanceUI;
  std::array<Ref<MeshRenderer>, 3> StarsUI;  ///< in the order in which they light up

  bool isAvailable = false;
  int nbStars = 0;             ///< the best so far
  float RealtimeDistance = 0;  ///< metres from the player, kept up while it is Far

  void Reset(bool available, int nbstar);
  void ChangeDisplay(DisplayLevel step);
  void RefreshStars();

  void OnStart() override;
  void OnFrame() override;

 private:
  DisplayLevel ReplicStep = DisplayLevel::Unknown;
};

/// A mission of the world. It shares its object with the spawn where it starts.
class MissionOne : public MissionOneUI {
 public:
  std::string Name;
  int CashPrice = 0;  ///< coins for a win with one star
  Config::MissionTypeEnum Type = Config::MissionTypeEnum::Timeleft;
  Config::AirportEnum Airport = Config::AirportEnum::City;
  float MaxSpeed = 0;  ///< a cap for the player's vehicle; 0 for none

  /// Thresholds ("paliers") in the unit of the type: seconds left, metres or rockets missed.
  float Palier3Stars = 0, Palier2Stars = 0;

  std::vector<Ref<Object>> HideObject;  ///< scenery that is away while it runs
  bool HideGrass = false;
  bool HideTraffic = false;
  Template MissionTemplate;  ///< its script and its props

  Ref<SpawnOne> mySpawn;

  void OnWake() override;
};

}  // namespace vandrel
