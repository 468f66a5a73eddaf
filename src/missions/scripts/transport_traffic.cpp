/*
 * Treats the passenger's comfort as a stock of points shown on the gauge. Until arrival the rules
 * look for sharp control inputs and hard bumps and take points off; at arrival the remaining
 * points decide one of the stars.
 */
#include "missions/scripts/transport_traffic.h"

namespace vandrel {

void TransportTraffic::StartMission() {
  BoardPassengers();
  Aircraft().colisionSpeedDown = 0;
  Hud().SetProgressBar(1);
  Hud().SetProgressBarLabel(MissionGui::Gauge::Content);
}

Routine TransportTraffic::MessageInstruction() {
  Say("Wait for your <color=orange>Passenger</color>, and go to <color=lime>Port Airport</color>");
  co_await Seconds(5);
  co_await CoachEngineStart();
  co_await CoachTakeOff();
  Say("Passanger must be <color=orange>satisfied</color>. Be <color=orange>smooth</color> with the "
      "controls",
      8);
  co_await Seconds(9);
  Controls().TutoGPS->SetActive(true);
  co_await Seconds(18);
  Controls().TutoGPS->SetActive(false);
  co_await UntilWithin(1500);
  Aircraft().SetMaxSpeed(60);
  Say("<color=orange>Reduce</color> your speed, and extend your <color=orange>Landing Gears "
      "ON</color>");
  co_await CoachApproach(true);
  co_await AskForBrake();
  Controls().TutoBrake->SetActive(true);
}

void TransportTraffic::ApplyRules() {
  if (!HasArrived()) return WatchComfort();
  MissionOK("<color=lime>Great</color>, your passanger reach his destination !",
            1 + WinSatisfied() + IsChecklistDone(), 4);
  World().winProgressbar = WinSatisfied();
  ManGetOutFct();
}

void TransportTraffic::WatchComfort() {
  AircraftPhysics& aircraft = Aircraft();
  // One axis in either direction is enough: a pitch of -0.8 counts in the air, but not on the
  // ground.
  const bool yanked =
      IsFlying() && std::max(std::abs(aircraft.Pitch), std::abs(aircraft.Roll)) >= 0.75f;
  const bool jolted = yanked || aircraft.colisionSpeedDown > 4;
  // The time test keeps one long pull on the controls from being charged every frame. Once the
  // passenger is unsatisfied, nothing more is taken.
  if (!jolted || !WinSatisfied() || Time::Now() < next_jolt_) return;

  next_jolt_ = Time::Now() + 3;
  World().audioKO->Play();
  // Without this the same bump would count again after the 3 seconds.
  aircraft.colisionSpeedDown = aircraft.colisionSpeedFwd = 0;
  // The points go 10, 8, 6, 4, 2; at 2 WinSatisfied turns false and the bar stands at 0.2.
  IsSatisfied -= 2;
  Hud().SetProgressBar(IsSatisfied * 0.1f);
  if (!WinSatisfied()) Hud().SetProgressBarLabel(MissionGui::Gauge::PasContent);
}

}  // namespace vandrel
