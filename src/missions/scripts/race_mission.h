#pragma once

#include <string>
#include <vector>

#include "missions/blocks/race_course.h"
#include "missions/mission_script.h"

namespace vandrel {

class Clignote;

/// What the car race and the boat race share: the rivals are held on the line, a countdown lets
/// everyone go, and the player races them round the waypoints for the laps. The place decides
/// the stars.
class RaceMission : public MissionScript {
 public:
  Ref<Object> WaypointContainer;
  std::vector<Ref<Object>> AllWaypoints;  ///< each faces along the course
  int TotalLap = 1;
  Template CountdownUI;
  Ref<Clignote> myHelipadWarn;  ///< on the finish line, blinking for the final stretch
  std::string msgGoal =
      "Time for a <color=orange>race</color> ? Try to finish <color=lime>first !</color>";

  int NbLap = 1;            ///< the lap that the player is on
  int CurrentWaypoint = 0;  ///< the one that the player makes for
  int Place = 1;

  void OnStart() override;

 protected:
  /// At the start, before the countdown.
  virtual void HoldRacers() = 0;
  /// At its GO.
  virtual void ReleaseRacers() = 0;
  /// How far each rival has got, with distances to the race's own waypoints.
  virtual std::vector<RaceStanding> Rivals() const = 0;
  /// Each frame of the race, with the place that the player had before it.
  virtual void Pace(int /*place_before*/) {}
  /// Once, on a win and on any loss.
  virtual void OnRaceOver() {}

  /// Of the player and the rivals.
  int Racers() const { return static_cast<int>(Rivals().size()) + 1; }

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void OnFinished(bool won) override;
  void Won();
  void ShowLabels() const;
};

}  // namespace vandrel
