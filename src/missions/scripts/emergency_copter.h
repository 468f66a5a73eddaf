#pragma once

#include "missions/scripts/helicopter_mission.h"
#include "platform/audio.h"

namespace vandrel {

/// A flight home through rings, until the engine dies for good after the last: the pilot must jump
/// out and glide down onto the pad.
class EmergencyCopter : public HelicopterMission {
 public:
  /// -1 before the first frame of play, 0 flying the rings, 1 with the engine dead.
  int stepWarning = -1;
  Ref<AudioSource> audioWarning;  ///< the alarm
  Ref<AudioSource> audioDetach;   ///< the engine giving up
  Ref<Object> SmokeEffect;        ///< a trail that follows the dying helicopter

  void ActiveWarning();
  void StopWarning();

  void OnStart() override { SmokeEffect->SetActive(false); }

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void OnLastRing() override;
  void OnFinished(bool won) override;
};

}  // namespace vandrel
