/*
 * Guides a passenger flight: the routine gives the messages and asks for the brake once
 * isMissionOK is set, and the rules grant the win on arrival.
 */
#include "missions/scripts/check_main.h"

namespace vandrel {

Routine CheckMain::MessageInstruction() {
  Say("Wait for your <color=orange>Passenger</color>, and fly over the region");
  co_await Seconds(8);
  Say("Go through the <color=orange>checkpoints</color>", 12);
  co_await Until([this] { return isMissionOK; });
  Say("Great ! <color=orange>Reduce</color> your speed to land.");
  co_await AskForBrake();
}

void CheckMain::ApplyRules() {
  // Arriving does not count until isMissionOK is set.
  if (!isMissionOK || !HasArrived()) return;
  // Further collected stars add nothing: five of them with the checklist undone still give 2.
  MissionOK("<color=lime>Great</color>, your passanger is very <color=lime>happy</color> !",
            1 + (NbStars > 0) + IsChecklistDone(), 4);
  if (ManGetOutAtEnd) Invoke(&CheckMain::ManGetOutFct, 1);
}

}  // namespace vandrel
