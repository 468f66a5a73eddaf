#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

/// The first flight: start, take off, read the map, land.
class Tutorial : public AeroplaneMission {
 private:
  Routine MessageInstruction() override;
  void ApplyRules() override;
};

}  // namespace vandrel
