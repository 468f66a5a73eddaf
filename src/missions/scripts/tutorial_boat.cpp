#include "missions/scripts/tutorial_boat.h"

#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/mission_gui.h"
#include "vehicles/boat/boat_physics.h"

namespace vandrel {

TutorialBoat::TutorialBoat() {
  PlaysSuccessSound = false;
  StopsVehicleOnSuccess = false;  // it drifts on, with its inputs at rest
}

void TutorialBoat::StartMission() {
  // The first ring blinks, but the map shows the way only once the clock runs.
  Map().HideDesitination();
  ShowTime();
  if (BoatPhysics* boat = Controls().MyBoat.Get())
    boat->enginePower = std::max(boat->enginePower, 270.0f);
}

Routine TutorialBoat::MessageInstruction() {
  Say(msg1);
  co_await Seconds(3.5f);
  Say(msg2);
  co_await Seconds(5);
  Say(msg3, 5);
}

void TutorialBoat::ApplyRules() {
  if (!isStarted) return;  // dawdling before the first ring costs nothing
  TimeLeft -= Time::Delta();
  ShowTime();
  if (TimeLeft <= 0) MissionFAILED("Time is out...");
}

void TutorialBoat::OnLastRing() {
  // Continuing after the win takes the player back to land.
  World().MissionMustRepawn = true;
  const bool in_good_time = TimeLeft > World().CurrentMission->Palier3Stars;
  MissionOK(msgOK, 1 + in_good_time + (NbStars > 0), 3);
  World().winScore = TimeLeft;
}

void TutorialBoat::ShowTime() const {
  Hud().SetScore2(fmt::format("<size=22>Timeleft : <color=orange>{} sec</color></size>",
                              std::lround(TimeLeft)));
}

}  // namespace vandrel
