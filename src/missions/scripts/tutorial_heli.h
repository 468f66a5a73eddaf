#pragma once

#include "missions/scripts/helicopter_mission.h"

namespace vandrel {

/// The first helicopter flight: start, lift off, fly the rings, land on the helipad.
class TutorialHeli : public HelicopterMission {
 public:
  int Step = 0;  ///< the lesson under way, 0 to 6, then 8

 private:
  void StartMission() override { Heli().MissionReduceTurn = 0.9f; }
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void OnLastRing() override;
};

}  // namespace vandrel
