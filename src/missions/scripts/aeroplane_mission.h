#pragma once

#include <vector>

#include "missions/mission_script.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "ui/hud/mission_gui.h"
#include "vehicles/aircraft/aircraft_physics.h"

namespace vandrel {

class CheckPoint;
class ManBrain;

/// What the missions flown in an aeroplane share: the tests and the coaching of a take-off and a
/// landing, and passengers.
class AeroplaneMission : public MissionScript {
 public:
  struct Passenger {
    Ref<ManBrain> Walker;
    Ref<CheckPoint> ManGetIn;
    Ref<CheckPoint> ManGetOut;  ///< its parent is moved to wherever the aeroplane stops
  };

  std::vector<Passenger> Passengers;

 protected:
  static AircraftPhysics& Aircraft() { return *Controls().MyAircraft; }
  static bool IsOnGround() { return Aircraft().Status == AircraftPhysics::StatusEnum::Ground; }
  static bool IsFlying() { return Aircraft().Status == AircraftPhysics::StatusEnum::Fly; }
  static bool IsOnWater() { return Aircraft().Status == AircraftPhysics::StatusEnum::Water; }

  /// On land, inside the end zone and all but still.
  bool HasArrived() const { return IsInEndTrigger && IsOnGround() && Aircraft().Speed < 4; }

  /// Each shows its hints until the player has done what they ask.
  static Routine CoachEngineStart();
  static Routine CoachTakeOff();
  /// The landing throttle, and the gear first if asked and still up.
  static Routine CoachApproach(bool ask_for_gear);

  /// Waits for the touchdown, and a second later asks for the brake.
  static Routine AskForBrake();

  void BoardPassengers();
  void ManGetOutFct();
};

}  // namespace vandrel
