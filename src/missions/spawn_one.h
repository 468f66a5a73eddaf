#pragma once

#include <vector>

#include "missions/mission_one.h"

namespace vandrel {

class VehicleOne;
class VehiclePhysics;

/// Where a vehicle stands parked and the player can reappear, and where a mission starts if one
/// shares its object. It shows its things only while the player is within the object distance.
class SpawnOne : public Component {
 public:
  Ref<Object> SpawnCharacter;
  Ref<Object> AllGO;                   ///< all that it shows, the parked vehicle included
  bool DontCareRespawnChoice = false;  ///< never chosen for being the nearest

  Ref<MissionOne> myMission;
  Ref<Object> CurrentVehicle;  ///< the parked vehicle's root; empty once the player has taken it

  virtual VehicleOne* GetNewVehicle() { return nullptr; }
  virtual int GetVehicleID() const { return 0; }
  virtual std::vector<int> GetRecommendedVehicle() const { return {}; }
  /// Those that the picker withholds for the mission.
  virtual std::vector<int> GetBlacklistVehicle() const { return {}; }

  VehiclePhysics* ParkedVehicle() const;

  void Reset();
  void CreateNewVehicle(const VehicleOne& vehicle);

  /// The player takes the parked vehicle.
  void DetachVehicle();
  /// The player has left it, wherever that was.
  void GetOutVehicle();

  void OnWake() override { myMission = Owner().Get<MissionOne>(); }
  void OnFrame() override;

 private:
  void ChangeDisplay(DisplayLevel step);
  void ParkIfEmpty();

  DisplayLevel Step = DisplayLevel::Unknown;
  bool forceRefresh = false;
};

/// A spawn for one kind of vehicle. The ids are those of that kind's enumeration in Config.
class VehicleSpawnOne : public SpawnOne {
 public:
  int VehicleID = 0;
  std::vector<int> Recommended, BlackList;

  VehicleOne* GetNewVehicle() override;
  int GetVehicleID() const override { return VehicleID; }
  std::vector<int> GetRecommendedVehicle() const override { return Recommended; }
  std::vector<int> GetBlacklistVehicle() const override { return BlackList; }
};

class AirplaneSpawnOne : public VehicleSpawnOne {
 public:
  bool IsWaterMission = false;  ///< the picker lists water planes, and otherwise land planes
};

class HelicopterSpawnOne : public VehicleSpawnOne {};
class BoatSpawnOne : public VehicleSpawnOne {};

class CarSpawnOne : public VehicleSpawnOne {
 public:
  bool RandomCar = true;  ///< each new car is one of the catalogue's first two

  VehicleOne* GetNewVehicle() override;
};

class BasejumpSpawnOne : public SpawnOne {};

}  // namespace vandrel
