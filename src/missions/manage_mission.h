#pragma once

#include "core/config.h"

namespace vandrel {

enum class RespawnAt {
  Nearest,       ///< to the camera
  LastPosition,  ///< nearest to where the last run ended; mission 1 on a first start
  Retry,         ///< the mission just played
  NextMission,   ///< the first not yet won
};

/// The steps of a mission, from its briefing to the way back, and the only writer of
/// Config::MissionStep.
class ManageMission : public Component {
 public:
  void LaunchLoadingMission();
  void BeginMission();
  void BeginFreeflight();
  void WinMission();

  /// Ignored after a win or an earlier loss.
  void LostMission();

  /// On from the win dialog, in free roam.
  void Continue();

  /// Puts a new character at a spawn, clears away every vehicle taken, and resets the map.
  void Respawn(RespawnAt where);

  /// Where the character would stand at the nearest spawn.
  Object& FindClosestSpawnFromPos(Vec3 pos) const;

  void OnWake() override { Config::myMissionManager = this; }

 private:
  Object& ChooseSpawn(RespawnAt where) const;
  void GetOutCar();
};

}  // namespace vandrel
