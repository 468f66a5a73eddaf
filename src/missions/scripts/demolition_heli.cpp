/*
 * Stages the pursuit of an aircraft that leaves when the player does. The rules go through three
 * phases: waiting for the helicopter to move, chasing against the clock, and, once the targets are
 * down, waiting for the landing. Hits and kills come in as events, and the last kill hands over to
 * the base class, which stops the instructions and opens the helipad.
 */
#include "missions/scripts/demolition_heli.h"

#include "missions/actors/aircraft_ai.h"
#include "missions/actors/demolition_heli_one.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/mission_gui.h"

namespace vandrel {

DemolitionHeli::DemolitionHeli() {
  // The member belongs to the base class, so it is assigned here and not given a default in the
  // header.
  msgOK = "Great, the aircraft is <color=red>down</color> ! Go <color=lime>landing.</color>";
}

void DemolitionHeli::StartMission() {
  GatherTargets(AllDestroyObject);
  ShowTime();
  ShowMisses();
  // The fire button stays hidden until the instructions give the order, 18 seconds in.
  ArmRockets(false);
  myAi1->StartMission();
  if (audioAlert) audioAlert->Play();
}

Routine DemolitionHeli::MessageInstruction() {
  Say(msg1);
  co_await Seconds(9);
  Say(msg11);
  co_await Seconds(9);
  Say(msg2);
  Controls().goActionHeliFire->SetActive(true);
  Controls().TutoActionHeliFire->SetActive(true);
  co_await Seconds(8);
  if (audioAlert) audioAlert->Stop();
  Say(msg3);
}

void DemolitionHeli::OnActionBT(bool on) {
  Controls().TutoActionHeliFire->SetActive(false);
  DemolitionMission::OnActionBT(on);
}

void DemolitionHeli::ApplyRules() {
  // Tested first, so the clock no longer runs on the way to the helipad.
  if (isMissionOK) {
    if (HasLanded()) Win(RocketMissed, StarsForMisses());
    return;
  }
  if (stepFollowing == 0) {
    // The clock does not start before the player does.
    if (!HasMoved()) return;
    stepFollowing = 1;
    return myAi1->SetGoalAndGo(*AircraftAICheck1);
  }
  Timeleft -= Time::Delta();
  ShowTime();
  if (Timeleft <= 0) return MissionFAILED("You took too much time...");
  KeepPace();
}

// It slows down while the helicopter lags behind.
void DemolitionHeli::KeepPace() {
  // GatherTargets has pointed the map at the first target, so this distance tells how far behind
  // the helicopter is. Beyond 200 the ratio eases towards 0.8: from 1, a frame of 0.02 s gives
  // 0.9984.
  const float wanted = Map().DestinationDist > 200 ? 0.8f : 1;
  currentAISpeedRatio += (wanted - currentAISpeedRatio) * Clamp01(Time::Delta() * 0.4f);
  myAi1->SetMaxSpeed(currentAISpeedRatio);
}

// A hit that does not destroy asks for another rocket and leaves the count alone.
void DemolitionHeli::EventImpactObject() {
  World().audioOK->Play();
  Say(msg33, 6);
}

void DemolitionHeli::EventDestroyObject() {
  World().audioLink->Play();
  ++DestroyObjects;
  if (DestroyObjects >= static_cast<int>(AllDestroyObject.size())) SendToHelipad();
}

void DemolitionHeli::ShowTime() const {
  Hud().SetScore(fmt::format("Timeleft : <color=orange>{}</color>", std::lround(Timeleft)));
}

}  // namespace vandrel
