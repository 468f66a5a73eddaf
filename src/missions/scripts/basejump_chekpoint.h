#pragma once

#include "missions/mission_script.h"

namespace vandrel {

class ClignoteMesh;

/// On foot: jump off a height, open the paraglider, fly the rings and land on the pad.
class BasejumpChekpoint : public MissionScript {
 public:
  Ref<Object> StartPos;  ///< where the player stands, and faces, at the start
  Ref<ClignoteMesh> myHelipadWarn;

  std::string msg1 =
      "It's time to do <color=lime>Base jumping</color> ! <color=orange>Jump</color> !";
  std::string msg2 = "Open your <color=orange>Parachute</color>";
  std::string msg3 = "Pass through the <color=orange>Checkpoints</color>.";
  std::string msg4 = "Land on the <color=orange>Pad</color>.";
  std::string msgOK = "<color=lime>Great</color>, your are alive !";

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void OnLastRing() override;
  void ShowStars() override;
  void OnFinished(bool won) override;
  /// Holds the jumper in the air, or lets go.
  static void Hold(bool held);
};

}  // namespace vandrel
