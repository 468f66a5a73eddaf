#pragma once

#include "missions/scripts/race_mission.h"

namespace vandrel {

class BoatAI;

/// A boat race against boats that drive themselves, along a chain of rings: a ring entered out
/// of turn loses it. The rivals go faster while the player leads and slower while they are last.
class RaceBoat : public RaceMission {
 public:
  RaceBoat();

  std::vector<Ref<BoatAI>> AllIA;
  Ref<Object> StartPos;  ///< where the player's boat waits for the countdown

  void MissCheckpoint() override;

 private:
  void HoldRacers() override;
  void ReleaseRacers() override;
  std::vector<RaceStanding> Rivals() const override;
  void Pace(int place_before) override;
  void OnLastRing() override;
  void OnRaceOver() override;
};

}  // namespace vandrel
