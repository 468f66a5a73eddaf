#pragma once

#include "missions/scripts/helicopter_mission.h"

namespace vandrel {

/// Containers at the port: take one with the slung magnet, set it down on the platform, and land.
class DockerMain : public MagnetMission {
 public:
  bool TwoInSameTime = false;  ///< the magnet has held two at once

  void EventGetTwoInSameTime();

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void ShowStars() override;
  void OnActionBT(bool on) override;
};

}  // namespace vandrel
