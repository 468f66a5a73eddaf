#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

class AircraftAI;

/// A passenger flight to a busy airport, where the player must hold until the runway is free.
class Traffic : public AeroplaneMission {
 public:
  enum class Phase { OnGround, EnRoute, Holding, Cleared };

  struct Flight {
    Ref<AircraftAI> Aircraft;
    Ref<CheckPoint> Path;
  };

  Ref<Object> RunwayUnvailable;  ///< marks the runway while it is closed
  std::array<Flight, 3> Others;  ///< the last of them leaves while the player holds

  Phase StepMission = Phase::OnGround;

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void Hold();
  void Ai3Takeoff();

  float TimeLeft = 38;  ///< seconds of flight until the runway is free
};

}  // namespace vandrel
