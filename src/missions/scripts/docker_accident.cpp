/*
 * Runs a race to lift a wrecked car off the highway and carry it to the junkyard. The routine
 * gives the directions, going on when the magnet's first catch raises Step and again when
 * isMissionOK is set. The rules run the clock beside it until the landing, so the time can still
 * run out on the way to the helipad.
 */
#include "missions/scripts/docker_accident.h"

#include "core/particle_system_extension.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "ui/hud/mission_gui.h"

namespace vandrel {

void DockerAccident::StartMission() {
  ShowTime();
  TakeMagnet();
  EventSlowOut();  // it starts in a hurry
}

void DockerAccident::ShowTime() const {
  Hud().SetScore2(fmt::format("Timeleft : <color=orange>{} sec</color>", std::lround(TimeLeft)));
}

void DockerAccident::EventGetAttach() {
  // Only the first catch counts; dropping the car and taking it again changes nothing.
  if (Step != 0) return;
  // The wreck stops giving off fire once it is lifted, though particles already in the air may
  // live on.
  EnableEmission(*particleFire, false);
  Step = 1;
}

Routine DockerAccident::MessageInstruction() {
  Step = 0;
  PointAt(DestinationPos1);
  Say("There is a <color=orange>car accident</color> on highway. Go fast !", 11);
  co_await UntilWithin(200);
  Say("Grab the <color=orange>car</color>");
  co_await Until([this] { return Step == 1; });
  PointAt(DestinationPos2, DestinationPos1);
  Say("Great, now go to the <color=lime>junkyard</color>", 10);
  co_await UntilWithin(200);
  Say("Drop the car on the <color=lime>platform</color>");
  co_await Until([this] { return isMissionOK; });
  PointAtHelipad();
  Say("<color=lime>Great !</color> Land on the Helipad");
}

void DockerAccident::ApplyRules() {
  // Comes before the clock, so a landing wins even in the frame that would have used up the time.
  if (isMissionOK && HasLanded()) {
    BlinkHelipad(false);
    const bool in_good_time = TimeLeft >= World().CurrentMission->Palier3Stars;
    // With Palier3Stars at 20, landing with 25 seconds left and no star collected gives 1 + 1 + 0
    // = 2.
    MissionOK("Good Job !", 1 + in_good_time + (NbStars >= 1), 3.5f);
    World().winScore = TimeLeft;
    return;
  }
  // Keeps the failure from being declared again after the clock has stopped.
  if (TimeLeft <= 0) return;
  TimeLeft -= Time::Delta();
  // Setting exactly 0 keeps a negative time off the display and makes the equality test below
  // reliable.
  if (TimeLeft <= 0) TimeLeft = 0;
  ShowTime();
  if (TimeLeft == 0) MissionFAILED("You take too much time...");
}

}  // namespace vandrel
