/*
 * Supplies the boats for the race that RaceMission runs: it holds them on the line, releases them,
 * reports where the rivals are and fits their speed to the player's place. HoldRacers caps the
 * player's boat at zero, so ReleaseRacers has to follow before it can move. A missed checkpoint
 * adds a way to lose.
 */
#include "missions/scripts/race_boat.h"

#include "missions/actors/boat_ai.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "ui/hud/map_gui.h"
#include "vehicles/boat/boat_physics.h"

namespace vandrel {

RaceBoat::RaceBoat() {
  PlaysSuccessSound = false;
  StopsVehicleOnSuccess = false;  // it drifts over the line, with its inputs at rest
}

void RaceBoat::HoldRacers() {
  for (const Ref<BoatAI>& rival : AllIA) {
    rival->canControl = false;
    rival->StartMision();
  }
  BoatPhysics* boat = Controls().MyBoat.Get();
  if (!boat) return;
  boat->SetMaxSpeed(0);  // no thrust and no rudder: it waits on the line
  // Raises weak engines and leaves strong ones alone: 200 becomes 270, while 300 stays.
  boat->enginePower = std::max(boat->enginePower, 270.0f);
  if (StartPos) {
    boat->Owner().SetPose(StartPos->WorldPose());
    // Moving the boat does not stop it, so speed and spin are cleared or it would drift off the
    // line.
    boat->thisRigidbody->SetVelocity(kZero);
    boat->thisRigidbody->SetAngularVelocity(kZero);
  }
}

void RaceBoat::ReleaseRacers() {
  for (const Ref<BoatAI>& rival : AllIA) rival->canControl = true;
  if (BoatPhysics* boat = Controls().MyBoat.Get()) {
    // Lifts the cap of zero set by HoldRacers before the mission's own cap is given.
    boat->SetMaxSpeedInit();
    boat->SetMissionMaxSpeed(World().CurrentMission->MaxSpeed);
  }
}

std::vector<RaceStanding> RaceBoat::Rivals() const {
  std::vector<RaceStanding> standings;
  for (const Ref<BoatAI>& rival : AllIA) {
    const Object& next = *AllWaypoints.at(rival->currentWaypoint);
    standings.push_back({.Laps = rival->lap,
                         .Waypoint = rival->currentWaypoint,
                         .Distance = Distance(rival->Owner().Position(), next.Position()),
                         .Finished = rival->isFinnished});
  }
  return standings;
}

void RaceBoat::Pace(int place_before) {
  for (const Ref<BoatAI>& rival : AllIA) {
    BoatPhysics& boat = *rival->carController;
    // A rival heading for the same waypoint as the player is near enough to keep its usual speed
    // when the player leads.
    const bool level = rival->currentWaypoint == CurrentWaypoint && !rival->isFinnished;
    if (place_before == Racers()) {
      boat.SetMaxSpeed(0.8f * boat.maxVelocity);  // the player is last: they ease off
    } else if (place_before == 1 && !level) {
      // With a maxVelocity of 20 the cap is 36 here, against 16 when the player is last.
      boat.SetMaxSpeed(1.8f * boat.maxVelocity);  // the player leads: they give it all
    } else {
      boat.SetMaxSpeedInit();
    }
  }
}

void RaceBoat::MissCheckpoint() {
  // A ring touched once play is over must not sound or give a second verdict.
  if (!IsPlaying()) return;
  World().audioKO->Play();
  MissionFAILED("You have missed a checkpoint...", Verdict::Delayed);
}

void RaceBoat::OnLastRing() {
  Map().SetDesitination(*AllWaypoints.back());  // the rings are done: on to the finish
}

// The boat is not stopped on success, so an input still held would go on driving it.
void RaceBoat::OnRaceOver() { Controls().ResetPlayerInput(); }

}  // namespace vandrel
