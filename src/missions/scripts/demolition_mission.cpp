/*
 * Holds the steps common to the rocket missions, which derived scripts call in order: arm the pod
 * at the start, send the player to the helipad when the targets are down, and declare the win
 * after the landing. The button event launches rockets, and a miss raises a counter that can
 * decide the stars. Finishing, won or lost, quiets the helipad and the alarm and gives the button
 * back to the camera.
 */
#include "missions/scripts/demolition_mission.h"

#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "player/widgets/ctrl_button.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/mission_gui.h"
#include "vehicles/helicopter/helicopter_physics.h"
#include "vehicles/weapons/weapon_system.h"
#include "world/blinkers.h"

namespace vandrel {

// Needs a helicopter in place, since the reference is taken without a test.
HelicopterPhysics& DemolitionMission::Heli() { return *Controls().MyHeli; }

void DemolitionMission::ArmRockets(bool shown) {
  DestinationPos->SetActive(false);
  myHelipadWarn->startClignote(false);
  Controls().SetActionHeliBT(ControlManager::HeliButtons::Rockets);
  Controls().goActionHeliFire->SetActive(shown);
  Controls().goActionHeliFireBT->SetState(true, true);
  // Paired with the unsubscribe in OnDisable. The handler is virtual, so a derived script can add
  // to a launch.
  Heli().onActionBT.Subscribe(*this, &DemolitionMission::OnActionBT);
}

void DemolitionMission::OnActionBT(bool /*on*/) { myRockets->Launch(); }

void DemolitionMission::OnDisable() {
  // The mission may be disabled after the controls or the helicopter have gone, and Heli() must
  // not be called then.
  if (Config::MyControl && Controls().MyHeli) Heli().onActionBT.Unsubscribe(*this);
}

void DemolitionMission::EventRocketsMissed() {
  ++RocketMissed;
  ShowMisses();
}

void DemolitionMission::ShowMisses() const {
  Hud().SetScore2(
      fmt::format("Rockets Missed : <color=lime><size=26>{}</size></color>", RocketMissed));
}

// The instructions, which would ask for more rockets, end here.
void DemolitionMission::SendToHelipad() {
  StopRoutines();
  if (audioAlert) audioAlert->Stop();
  // From here the rules of the derived scripts stop looking at targets and clocks and wait for
  // HasLanded.
  isMissionOK = true;
  myHelipadWarn->startClignote(true);
  DestinationPos->SetActive(true);
  Map().SetDesitination(*DestinationPos);
  Say(msgOK);
}

bool DemolitionMission::HasLanded() const { return IsInEndTrigger && Heli().IsOnGround; }

bool DemolitionMission::HasMoved() const {
  const Ref<VehiclePhysics>& vehicle = Controls().MyVehicle;
  // The small threshold ignores a vehicle that barely stirs, and without a vehicle the answer is
  // no.
  return vehicle && vehicle->Speed01 > 0.04f;
}

// Here the thresholds count misses and are exclusive. With Palier3Stars at 2 and Palier2Stars at
// 5, 1 miss gives 3 stars, 2 to 4 give 2, and 5 give 1.
int DemolitionMission::StarsForMisses() const {
  const MissionOne& mission = *World().CurrentMission;
  if (RocketMissed < mission.Palier3Stars) return 3;
  return RocketMissed < mission.Palier2Stars ? 2 : 1;
}

// What is counted depends on the caller: missed rockets in some missions, targets destroyed in
// others.
void DemolitionMission::Win(int got, int stars) {
  MissionOK(msg10, stars, 3.5f);
  World().winGetStar = got;
}

// The helicopter keeps no fire button once the pod has gone.
void DemolitionMission::OnFinished(bool /*won*/) {
  myHelipadWarn->startClignote(false);
  // The mission can be lost while the alarm still sounds.
  if (audioAlert) audioAlert->Stop();
  Controls().SetActionHeliBT(ControlManager::HeliButtons::Camera);
}

}  // namespace vandrel
