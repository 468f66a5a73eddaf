#pragma once

#include "missions/manage_mission.h"
#include "platform/audio.h"
#include "platform/canvas.h"

namespace vandrel {

/// The lost dialog. It waits three seconds, so that the crash can be watched.
class LostGui : public Component {
 public:
  Ref<Object> goLostMission, goLostSimple;  ///< the buttons after a mission, and in free roam
  Ref<AudioSource> audioLost;
  Ref<Label> txtExplication;

  void showLost(bool yes, bool wasmission);

  void OnClickRespawn() { Leave(RespawnAt::Nearest); }
  void OnClickRetryMission() { Leave(RespawnAt::Retry); }
  void OnClickNextMission() { Leave(RespawnAt::NextMission); }
  void OnClickMenu() { Scenes::Load("Menu"); }

 private:
  void ShowLostDialog();
  void Leave(RespawnAt where);

  bool wasMission = false;
};

}  // namespace vandrel
