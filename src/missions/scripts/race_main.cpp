/*
 * Supplies the cars for the race that RaceMission runs. Rivals stay inactive from wake until
 * HoldRacers shows them with their engines started and their drive off, and ReleaseRacers then
 * turns the drive on for them and the player. OnRaceOver gives back the button hidden at the
 * start.
 */
#include "missions/scripts/race_main.h"

#include "platform/car_controller.h"
#include "player/control_manager.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {

void RaceMain::OnWake() {
  for (const Ref<WaypointDriver>& rival : AllIA) rival->Owner().SetActive(false);
}

void RaceMain::HoldPlayer(bool held) {
  // Without a player's car this does nothing, so it can be called at any stage of the race.
  if (CarPhysics* car = Controls().MyCar.Get()) car->CarController->DriveEnabled = !held;
}

void RaceMain::HoldRacers() {
  Controls().goNosButton->SetActive(false);
  for (const Ref<WaypointDriver>& rival : AllIA) {
    rival->Owner().SetActive(true);
    CarController& car = rival->Owner().Need<CarController>();
    car.StartEngine();
    car.DriveEnabled = false;
  }
  HoldPlayer(true);
}

void RaceMain::ReleaseRacers() {
  for (const Ref<WaypointDriver>& rival : AllIA) {
    rival->Owner().Need<CarController>().DriveEnabled = true;
  }
  HoldPlayer(false);
  // Clears the brake input, so that a brake pressed during the countdown does not carry over into
  // the start.
  if (CarPhysics* car = Controls().MyCar.Get()) car->InputBreak(0);
}

std::vector<RaceStanding> RaceMain::Rivals() const {
  std::vector<RaceStanding> standings;
  for (const Ref<WaypointDriver>& rival : AllIA) {
    const Object& next = *AllWaypoints.at(rival->CurrentWaypoint);
    // Lap has to count completed laps, because RaceMission compares it with the player's NbLap -
    // 1.
    standings.push_back({.Laps = rival->Lap,
                         .Waypoint = rival->CurrentWaypoint,
                         .Distance = Distance(rival->Owner().Position(), next.Position()),
                         .Finished = rival->IsFinished});
  }
  return standings;
}

void RaceMain::OnRaceOver() {
  Controls().goNosButton->SetActive(true);
  HoldPlayer(false);  // a race given up during the countdown leaves no car held
}

}  // namespace vandrel
