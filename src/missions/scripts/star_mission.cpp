/*
 * Boards the passenger, talks the player through the approach by distance and, once HasArrived
 * holds, reports the win before calling ManGetOutFct. No rule here fails the flight.
 */
#include "missions/scripts/star_mission.h"

namespace vandrel {

Routine StarMission::MessageInstruction() {
  Say("Wait for the <color=orange>Policeman</color>, and go to the <color=lime>Aircraft "
      "carrier</color>");
  co_await Seconds(8);
  Say("Becareful, the runway is very <color=orange>small</color>", 12);
  co_await UntilWithin(900);
  Say("Aircraft carrier on approach ! <color=orange>Reduce</color> your speed to land.");
  co_await AskForBrake();
}

void StarMission::ApplyRules() {
  if (!HasArrived()) return;
  MissionOK("<color=lime>Great</color>, your passanger is very <color=lime>happy</color> !",
            StarsForBoth(), 4);
  ManGetOutFct();
}

}  // namespace vandrel
