/*
 * Runs a flight that must stay close behind a leader that flies itself. The phase goes from
 * waiting to following once the player moves, and to released through SetEndFollow. KeepUp
 * measures the gap only while following, and the instructions wait for the release before they
 * coach the landing.
 */
#include "missions/scripts/follow_me.h"

#include "missions/actors/aircraft_ai.h"
#include "missions/mission_one.h"
#include "ui/hud/map_gui.h"

namespace vandrel {

void FollowMe::StartMission() {
  BoardPassengers();
  myAi1->StartMission();
  Hud().SetProgressBar(1);
  Hud().SetProgressBarLabel(MissionGui::Gauge::Distance);
}

Routine FollowMe::MessageInstruction() {
  Say("Wait for the <color=orange>President</color>, and follow the <color=lime>Air Force</color>");
  co_await Seconds(8);
  Say("Check your <color=orange>distance</color> with Air Force. Don't get "
      "<color=orange>outrun</color>",
      12);
  co_await Until([this] { return stepFollowing == Phase::Released; });
  Say("<color=lime>Great</color>, Runway is not far, <color=orange>Reduce</color> your speed to "
      "land.");
  co_await CoachApproach(true);
  co_await AskForBrake();
  Controls().TutoBrake->SetActive(true);
}

void FollowMe::ApplyRules() {
  if (HasArrived()) {
    MissionOK("<color=lime>Great</color>, the President reach his destination !",
              1 + FollowClose + IsChecklistDone(), 4);
    World().winProgressbar = FollowClose;
    return ManGetOutFct();
  }

  if (stepFollowing == Phase::Waiting && Aircraft().Speed01 > 0.04f) {
    stepFollowing = Phase::Following;
    // The phase has already changed, so the leader is sent off only once.
    myAi1->SetGoalAndGo(*AircraftAICheck1);
  }
  if (stepFollowing == Phase::Following) KeepUp();
}

void FollowMe::KeepUp() {
  // The gap is read from the map, so it is right only while the map's destination is the leader.
  const float distance = Map().DestinationDist;
  // The bar is full at 30 m and empty at MaxDistance. With 300, a gap of 165 m gives 1 - 135 / 270
  // = 0.5.
  Hud().SetProgressBar(1 - InverseLerp(30, MaxDistance, distance));
  if (distance > MaxDistance) return MissionFAILED("You have been outrun...");

  const bool lagging = distance > World().CurrentMission->Palier3Stars;
  // Lagging once loses the star; exchange keeps the label change and the sound to that first time.
  if (lagging && std::exchange(FollowClose, false)) {
    Hud().SetProgressBarLabel(MissionGui::Gauge::PasDistance);
    World().audioKO->Play();
  }
  // The leader's speed ratio drifts rather than jumps. From 1, lagging for a frame of 0.02 s gives
  // 1 - 0.2 * 0.008 = 0.9984.
  currentAISpeedRatio = Lerp(currentAISpeedRatio, lagging ? 0.8f : 1, 0.4f * Time::Delta());
  myAi1->SetMaxSpeed(currentAISpeedRatio);
}

}  // namespace vandrel
