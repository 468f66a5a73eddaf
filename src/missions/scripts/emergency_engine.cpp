/*
 * Runs a passenger flight that loses its engines on the way and must come to rest on the ground.
 * ApplyRules keeps watching for the failure until stepWarning is 1 and the aeroplane is down and
 * slower than 4. LandSpecificRunway chooses between the marked runway, where stopping elsewhere
 * loses, and a stop on any ground.
 */
#include "missions/scripts/emergency_engine.h"

#include "ui/hud/map_gui.h"
#include "vehicles/aircraft/engine.h"

namespace vandrel {

void EmergencyEngine::StartMission() {
  if (LandSpecificRunway) MarkPlannedRoute();
  IsInEndTrigger = false;
  stepWarning = -1;
}

Routine EmergencyEngine::MessageInstruction() {
  Say(msgGoal);
  co_await Until(IsFlying);
  Say(msgGoodFlight, 8);
  co_await Until([this] { return stepWarning == 1; });
  Say(msgWarning);
  co_await Seconds(8);
  Say(msgWarning1);
  co_await Seconds(14);
  if (LandSpecificRunway) {
    MarkEmergencyRoute();
  } else {
    DestinationPos1->SetActive(false);
  }
  Say(msgWarning2);
  co_await Until(IsOnGround);
  co_await Seconds(1);
  Say(msgBrake);
}

void EmergencyEngine::ApplyRules() {
  if (stepWarning == 1 && IsOnGround() && Aircraft().Speed < 4) {
    if (LandSpecificRunway && !IsInEndTrigger) return MissionFAILED("You cannot land here...");
    if (!LandSpecificRunway) World().MissionMustRepawn = true;
    MissionOK(msgOK, 1 + (NbStars > 0) + IsChecklistDone(), 3);
    // The failure is lifted three seconds after the result, and only if MissionOK has left the
    // step at finished.
    if (Config::Step == StepFinished) Invoke(&EmergencyEngine::RepairEngine, 3);
    return;
  }
  WatchForFailure();
}

void EmergencyEngine::Fail() {
  audioWarning->PlayDelayed(0.8f);
  audioDetach->Play();
  Engine& engine = *Aircraft().MyEngine;
  engine.OnClickStopEngine(true);
  engine.isFailure = true;
  Aircraft().SetMaxSpeed(80);
}

void EmergencyEngine::RepairEngine() {
  // The aeroplane may have changed or gone during the delay, so the reference is read again and
  // tested.
  if (const Ref<AircraftPhysics>& plane = Controls().MyAircraft) plane->MyEngine->isFailure = false;
}

}  // namespace vandrel
