#pragma once

#include <string>
#include <vector>

#include "core/config.h"
#include "platform/canvas.h"

namespace vandrel {

/// An entry of the vehicle catalogue.
class VehicleOne : public Component {
 public:
  std::string Name;
  Template VehicleTemplate;  ///< its root's first child carries the VehiclePhysics
  Config::UnlockTypeEnum UnlockType = Config::UnlockTypeEnum::PreUnlocked;
  float UnlockValue = 0;               ///< stars, coins, days or videos, by UnlockType
  std::function<Sprite()> Screenshot;  ///< drawn when it is first asked for
  bool IsRecommended = false;          ///< by the spawn that the picker is open at

  virtual int GetID() const = 0;
};

template <class IdEnum>
class VehicleOneOf : public VehicleOne {
 public:
  IdEnum Id{};

  int GetID() const override { return static_cast<int>(Id); }
};

class VehicleOneAirplane : public VehicleOneOf<Config::AircraftEnum> {
 public:
  bool isWater = false;
};

using VehicleOneHelicopter = VehicleOneOf<Config::HeliEnum>;
using VehicleOneBoat = VehicleOneOf<Config::BoatEnum>;
using VehicleOneCar = VehicleOneOf<Config::CarEnum>;

/// The catalogue: the active entries below its object, which must include an aeroplane.
class VehicleManager : public Component {
 public:
  std::vector<Ref<VehicleOne>> AllAircrafts, AllCars, AllHelicopters, AllBoats;

  /// An unknown id gives the first aeroplane.
  VehicleOne& GetVehicleFromID(int id) const;
  const std::vector<Ref<VehicleOne>>& GetAllVehicle(Config::VehicleTypeEnum kind) const;

  void OnWake() override;
};

}  // namespace vandrel
