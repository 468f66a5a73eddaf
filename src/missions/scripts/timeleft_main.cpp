/*
 * Counts a clock down while the player flies to the accident, and turns what is left at arrival
 * into a star and the score. Arrival is tested before the clock moves, so landing on the frame
 * that would use up the time still wins.
 */
#include "missions/scripts/timeleft_main.h"

#include "missions/mission_one.h"

namespace vandrel {

Routine TimeleftMain::MessageInstruction() {
  Say("There is a <color=orange>plane accident</color> in the <color=lime>mountain</color>");
  co_await Seconds(8);
  Say("Go help the survivors. Fly <color=orange>as fast as</color> possible !", 12);
  co_await UntilWithin(1000);
  Say("<color=orange>Reduce</color> your speed, and land on <color=orange>near</color> the "
      "accident");
  co_await AskForBrake();
}

void TimeleftMain::ApplyRules() {
  if (HasArrived()) {
    // Exactly the threshold is still in time; with an unfinished checklist that makes 1 + 1 + 0 =
    // 2 stars.
    const bool in_good_time = TimeLeft >= World().CurrentMission->Palier3Stars;
    MissionOK("<color=lime>Great</color>, your <color=lime>have saved</color> all the passengers !",
              1 + in_good_time + IsChecklistDone(), 3);
    World().winScore = TimeLeft;
    if (audioEnd) audioEnd->PlayDelayed(1);
    return;
  }

  // MoveTowards stops at 0 without passing it, so the equality test below can rely on it.
  TimeLeft = MoveTowards(TimeLeft, 0, Time::Delta());
  ShowTime();
  if (TimeLeft == 0) MissionFAILED("You take too much time...", Verdict::Delayed);
}

void TimeleftMain::MissionFAILEDmandead() {
  MissionFAILED("You have hurt the man...", Verdict::Delayed);
}

void TimeleftMain::ShowTime() const {
  Hud().SetScore(fmt::format("Timeleft : <color=orange>{} sec</color>", std::lround(TimeLeft)));
}

}  // namespace vandrel
