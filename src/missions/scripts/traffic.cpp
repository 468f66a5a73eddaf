/*
 * Times a landing around other aircraft. StepMission only moves forward, from OnGround through
 * EnRoute and Holding to Cleared; ApplyRules and Hold advance it, while the message routine just
 * waits on it. Arriving before Cleared fails the mission.
 */
#include "missions/scripts/traffic.h"

#include "missions/actors/aircraft_ai.h"
#include "ui/hud/map_gui.h"

namespace vandrel {

void Traffic::StartMission() {
  RunwayUnvailable->SetActive(false);
  Hud().SetScore2("---");
  BoardPassengers();
  // The third flight is kept back until Ai3Takeoff sends it.
  for (const Flight& flight : std::span(Others).first(2))
    flight.Aircraft->SetGoalAndGo(*flight.Path);
}

Routine Traffic::MessageInstruction() {
  Say("Wait for your <color=orange>Passenger</color>, and go to <color=lime>Campaign Town</color>");
  co_await Seconds(8);
  Say("<color=orange>Becareful</color>, there is a lot of <color=orange>traffic</color> at this "
      "airport",
      10);
  // The comparison also accepts a later phase, so the routine cannot get stuck here by missing
  // Holding.
  co_await Until([this] { return StepMission >= Phase::Holding; });
  Say("<color=red>Wait !</color> Runway is <color=red>not free</color>, you cannot land !");
  co_await Seconds(8);
  Say("<color=red>Waiting</color> for authorization to land... (about 30sec)");
  co_await Until([this] { return StepMission == Phase::Cleared; });
  Say("<color=lime>OK</color>, it is your turn to land. Go <color=orange>landing</color>", 12);
  co_await AskForBrake();
}

void Traffic::ApplyRules() {
  if (HasArrived()) {
    if (StepMission != Phase::Cleared) return MissionFAILED("You were not allowed to land...");
    MissionOK("<color=lime>Great</color>, your passanger reach his destination !", StarsForBoth(),
              4);
    return Invoke(&Traffic::ManGetOutFct, 1);
  }

  // These tests are not chained with else, so lifting off within 700 of the goal goes from
  // OnGround to Holding in one pass.
  if (StepMission == Phase::OnGround && IsFlying()) StepMission = Phase::EnRoute;
  if (StepMission == Phase::EnRoute && Map().DestinationDist < 700) {
    Aircraft().SetMaxSpeedInit();
    StepMission = Phase::Holding;
    RunwayUnvailable->SetActive(true);
    // The wait lasts 38 seconds of flight, so this departure falls inside it.
    Invoke(&Traffic::Ai3Takeoff, 16);
  }
  // Time spent on the ground does not shorten the wait.
  if (StepMission == Phase::Holding && IsFlying()) Hold();
}

void Traffic::Hold() {
  TimeLeft -= Time::Delta();
  if (TimeLeft > 0) {
    return Hud().SetScore2(
        fmt::format("Waiting : <color=orange>{} sec</color>", std::lround(TimeLeft)));
  }
  StepMission = Phase::Cleared;
  RunwayUnvailable->SetActive(false);
  Hud().SetScore2("Runway : <color=lime>Free</color>");
}

void Traffic::Ai3Takeoff() { Others.back().Aircraft->SetGoalAndGo(*Others.back().Path); }

}  // namespace vandrel
