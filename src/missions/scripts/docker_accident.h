#pragma once

#include "missions/scripts/helicopter_mission.h"
#include "platform/particles.h"

namespace vandrel {

/// A burning wreck on the highway: take it to the junkyard with the slung magnet, and land, all
/// against the clock.
class DockerAccident : public MagnetMission {
 public:
  float TimeLeft = 60;  ///< seconds
  Ref<ParticleSystem> particleFire;

  /// The first take puts the wreck's fire out.
  void EventGetAttach() override;

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void ShowTime() const;
};

}  // namespace vandrel
