/*
 * Teaches the first aeroplane flight as one coroutine that waits for times, distances and the
 * player's actions between messages. The win does not depend on it: ApplyRules looks only for
 * arrival, so a player who runs ahead of the lessons can still finish.
 */
#include "missions/scripts/tutorial.h"

namespace vandrel {

Routine Tutorial::MessageInstruction() {
  constexpr const char* kPraise = "<color=lime>Great !</color>";
  Controls().TutoStart->SetActive(false);
  Say("Hello young pilot, welcome to <color=lime>Vandrel</color> !");
  co_await Seconds(3.5f);
  Say("For your first flight, you will <color=orange>take off</color> and "
      "<color=orange>land</color> at <color=lime>Port City</color>");
  co_await Seconds(5);
  co_await CoachEngineStart();
  Say(kPraise);
  co_await Seconds(2);
  co_await CoachTakeOff();
  Say(kPraise, 3);
  co_await Seconds(5);
  Say("Click on the <color=orange>Map</color> to see where you have to go.");
  co_await Seconds(10);
  Say("Complete all the <color=orange>checklist</color> to get 1 more star.");
  co_await UntilWithin(1400);
  Say("<color=orange>Reduce</color> your speed to land.");
  // The first lesson says nothing of the gear.
  co_await CoachApproach(false);
  co_await Until(IsOnGround);
  Controls().TutoBrake->SetActive(true);
  Say("Use <color=orange>brake button</color> to Stop near the GPS Ping.");
}

void Tutorial::ApplyRules() {
  if (!HasArrived()) return;
  // Bonus stars count once however many there are: three collected with an unfinished checklist
  // gives 1 + 1 + 0 = 2.
  MissionOK("<color=lime>Great</color>, your first flight is a real success !",
            1 + (NbStars > 0) + IsChecklistDone(), 4);
}

}  // namespace vandrel
