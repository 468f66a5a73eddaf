#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

/// A race against the clock to an accident in the mountains.
class TimeleftMain : public AeroplaneMission {
 public:
  float TimeLeft = 60;
  Ref<AudioSource> audioEnd;  ///< optional: the survivors' cheer

  /// The aeroplane has hit someone at the scene.
  void MissionFAILEDmandead();

 private:
  void StartMission() override { ShowTime(); }
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void ShowTime() const;
};

}  // namespace vandrel
