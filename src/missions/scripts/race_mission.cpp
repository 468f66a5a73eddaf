/*
 * Runs a race over laps of waypoints, while derived classes hold, release and pace the racers and
 * report the rivals. StartMission holds everyone, the instructions release them after the
 * countdown, and ApplyRules moves the player along AllWaypoints and ranks them. Won takes its text
 * and stars from the latest Place.
 */
#include "missions/scripts/race_mission.h"

#include "core/utils.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "ui/hud/mission_gui.h"
#include "vehicles/vehicle_physics.h"
#include "world/blinkers.h"

namespace vandrel {

void RaceMission::OnStart() {
  if (WaypointContainer) AllWaypoints = WaypointsUnder(*WaypointContainer);
}

void RaceMission::StartMission() {
  NbLap = 1;
  CurrentWaypoint = 0;
  HoldRacers();
  Hud().SetScore(fmt::format("Lap : <color=orange>1 / {}</color>", TotalLap));
  Hud().SetScore2("Position : <color=lime><size=26>3rd</size></color>");
}

Routine RaceMission::MessageInstruction() {
  Say(msgGoal, 4);
  co_await Seconds(3);
  Instantiate(CountdownUI, &Owner());
  co_await Seconds(3.5f);
  // The release comes 6.5 seconds after the goal is shown, 3 before the countdown appears and 3.5
  // for it to run.
  ReleaseRacers();
}

void RaceMission::ApplyRules() {
  const Ref<VehiclePhysics>& vehicle = Controls().MyVehicle;
  // Without waypoints there is nothing to index below, so the race stands still.
  if (!vehicle || AllWaypoints.empty()) return;
  const Vec3 here = vehicle->Owner().Position();
  const int last = static_cast<int>(AllWaypoints.size()) - 1;

  // One waypoint a frame at most.
  if (HasPassed(*AllWaypoints[CurrentWaypoint], here)) {
    if (++CurrentWaypoint > last) {
      // With four waypoints last is 3, and passing it makes CurrentWaypoint 4. Either the race
      // ends here or the index returns to 0, so the code below never reads past the list.
      if (NbLap >= TotalLap) return Won();
      ++NbLap;
      CurrentWaypoint = 0;
    } else if (CurrentWaypoint == last && NbLap == TotalLap && myHelipadWarn) {
      // Lit when only the last waypoint of the last lap remains.
      myHelipadWarn->setWarning(true);
    }
  }

  // NbLap counts from 1, so the laps completed are one fewer: 0 during the first.
  const RaceStanding player{.Laps = NbLap - 1,
                            .Waypoint = CurrentWaypoint,
                            .Distance = Distance(here, AllWaypoints[CurrentWaypoint]->Position())};
  const int before = Place;
  // The place is one more than the number of rivals ahead, so two ahead gives 3.
  Place = 1 + static_cast<int>(std::ranges::count_if(
                  Rivals(), [&](const RaceStanding& rival) { return IsAhead(rival, player); }));
  // Pacing works from the place held before this ranking, not the new one.
  Pace(before);
  ShowLabels();
}

void RaceMission::Won() {
  const std::string text =
      Place >= Racers()
          ? std::string("<color=lime>Practice more</color>, you are the last !")
          : fmt::format("<color=lime>Great</color>, you are {} !", Utils::NbToPos(Place));
  // Finishing at all is a success: first earns 3 stars, second 2 and any other place 1. Place
  // dates from the previous pass, as ApplyRules returns here before ranking again.
  MissionOK(text, Place == 1 ? 3 : Place == 2 ? 2 : 1, 3.5f);
  World().winGetStar = Place;
}

void RaceMission::OnFinished(bool /*won*/) {
  // Won or lost, the finish marker must not stay lit after the race.
  if (myHelipadWarn) myHelipadWarn->setWarning(false);
  OnRaceOver();
}

void RaceMission::ShowLabels() const {
  Hud().SetScore(fmt::format("Lap : <color=orange>{} / {}</color>", NbLap, TotalLap));
  Hud().SetScore2(
      fmt::format("Position : <color=lime><size=26>{}</size></color>", Utils::NbToPos(Place)));
}

}  // namespace vandrel
