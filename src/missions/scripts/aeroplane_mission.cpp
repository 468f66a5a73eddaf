/*
 * Coaches the player through a flight and walks passengers on and off. The coaching routines show
 * a hint, poll the aircraft's state through Until and then hide the hint, so a script can await
 * them in sequence.
 */
#include "missions/scripts/aeroplane_mission.h"

#include "missions/actors/man_brain.h"

namespace vandrel {

Routine AeroplaneMission::CoachEngineStart() {
  Say("Ready ? First hold the <color=orange>Start Button</color>.");
  Controls().TutoStart->SetActive(true);
  co_await Until([] { return Aircraft().GetEngineOn(); });
  Controls().TutoStart->SetActive(false);
}

Routine AeroplaneMission::CoachTakeOff() {
  Say("Now use the <color=orange>Throttle</color> and the <color=orange>Control Stick</color> to "
      "take off.");
  Controls().TutoPad->SetActive(true);
  Controls().TutoGaz->SetActive(true);
  co_await Until(IsFlying);
  // The hints stay for five seconds after the aeroplane leaves the ground.
  co_await Seconds(5);
  Controls().TutoPad->SetActive(false);
  Controls().TutoGaz->SetActive(false);
}

Routine AeroplaneMission::CoachApproach(bool ask_for_gear) {
  Controls().TutoGazLand->SetActive(true);
  if (ask_for_gear) {
    // With the gear already down the hint stays hidden and the wait ends at once.
    Controls().TutoGears->SetActive(!Aircraft().GearON);
    co_await Until([] { return Aircraft().GearON; });
    Controls().TutoGears->SetActive(false);
  }
  co_await Until([] { return Aircraft().Speed <= Aircraft().GROUND_LAND_SPEEDFWD_BEFORECRASH; });
  Controls().TutoGazLand->SetActive(false);
}

Routine AeroplaneMission::AskForBrake() {
  co_await Until(IsOnGround);
  co_await Seconds(1);
  Say("Use <color=orange>brake button</color> to Stop.");
}

void AeroplaneMission::BoardPassengers() {
  for (const Passenger& each : Passengers) each.Walker->SetGoalAndGo(*each.ManGetIn, true);
}

void AeroplaneMission::ManGetOutFct() {
  const Object& body = Aircraft().Owner();
  for (const Passenger& each : Passengers) {
    // The exit point hangs from this parent, so it follows the aeroplane to wherever it stopped. A
    // body at height 12 with an offset of 2 puts the parent at 10.
    each.ManGetOut->Owner().Parent()->SetPose(
        {body.Position() - kUp * Aircraft().SpawnYOffset, body.Rotation()});
    each.Walker->SetGoalAndGo(*each.ManGetOut, false);
  }
}

}  // namespace vandrel
