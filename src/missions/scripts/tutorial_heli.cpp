/*
 * Teaches the first helicopter flight with a coroutine that waits for times and the player's
 * actions and numbers the lessons in Step, while ApplyRules decides the win. The flag isMissionOK
 * ties the two together: the last lesson waits for it, and a landing counts only once it is set.
 */
#include "missions/scripts/tutorial_heli.h"

namespace vandrel {

Routine TutorialHeli::MessageInstruction() {
  constexpr const char* kPraise = "<color=lime>Great !</color>";
  Controls().TutoStartHeli->SetActive(false);
  Step = 0;
  Say("Hello young pilot, welcome to <color=lime>Vandrel</color> !");
  co_await Seconds(3.5f);
  Step = 1;
  Say("For your first flight, learn how to <color=orange>take off</color> and "
      "<color=orange>land on</color>.");
  co_await Seconds(5);
  Step = 2;
  Say("Ready ? First click on the <color=orange>Start Button</color>.");
  Controls().TutoStartHeli->SetActive(true);
  co_await Until([] { return Heli().GetEngineOn(); });
  Controls().TutoStartHeli->SetActive(false);
  Say(kPraise);
  co_await Seconds(2);
  Step = 3;
  Say("Now use the <color=orange>Throttle</color> and the <color=orange>Control Stick</color> to "
      "take off.");
  Controls().TutoPadHeli->SetActive(true);
  Controls().TutoGazHeli->SetActive(true);
  // Either sign passes the lesson, so -0.2 does as well as 0.2, but a touch below 0.1 does not.
  co_await Until([] { return std::abs(Heli().forceForward) >= 0.1f; });
  co_await Seconds(3);
  Step = 4;
  Say(kPraise, 3);
  Controls().TutoPadHeli->SetActive(false);
  Controls().TutoGazHeli->SetActive(false);
  co_await Seconds(2);
  Step = 5;
  Say("Pass through the <color=orange>Checkpoints</color>.");
  co_await Seconds(15);
  Step = 6;
  Say("Complete all the <color=orange>checklist</color> to get 1 more star.");
  // There is no time limit here; if the flag is already set, the landing lesson follows at once.
  co_await Until([this] { return isMissionOK; });
  Step = 8;
  Say("Great, now <color=orange>Land on</color> the Helipad.");
}

void TutorialHeli::OnLastRing() {
  MissionScript::OnLastRing();
  BlinkHelipad(true);
}

void TutorialHeli::ApplyRules() {
  // Landing before the flag is set is ignored, not failed, so the player may come down during the
  // lessons.
  if (!isMissionOK || !HasLanded()) return;
  BlinkHelipad(false);
  MissionOK("<color=lime>Great</color>, your first flight is a real success !",
            1 + (NbStars > 0) + IsChecklistDone(), 3.5f);
}

}  // namespace vandrel
