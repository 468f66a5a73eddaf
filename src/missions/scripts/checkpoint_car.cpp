/*
 * Times a drive through rings and notes whether a cone was hit. The rules run the clock down and
 * fail the mission at zero, while passing the last ring wins it at once. Time left and an
 * untouched course each add a star, and the nitro button hidden at the start comes back at the
 * finish.
 */
#include "missions/scripts/checkpoint_car.h"

#include "missions/blocks/rings.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "ui/hud/mission_gui.h"
#include "world/blinkers.h"

namespace vandrel {

void CheckpointCar::StartMission() {
  Controls().goNosButton->SetActive(false);
  isConeTouched = false;
  ShowCone();
  ShowTime();
}

Routine CheckpointCar::MessageInstruction() {
  Say(msgGoal);
  co_await Seconds(7);
  Say(msgGoal2, 7);
}

void CheckpointCar::ApplyRules() {
  // Once the clock has run out this returns early, so the failure is declared a single time.
  if (TimeLeft <= 0) return;
  TimeLeft -= Time::Delta();
  ShowTime();
  if (TimeLeft > 0) return;
  TimeLeft = 0;
  MissionFAILED("You take too much time...");
}

void CheckpointCar::EventTouchCone() {
  // Only the first cone counts, so later hits neither sound nor change the stars.
  if (isConeTouched || isFinnished) return;
  World().audioKO->Play();
  isConeTouched = true;
  ShowCone();
}

void CheckpointCar::OnRingPassed() {
  const Ref<CheckOne>& next = CurrentCheck->nextCheck;
  // A next ring without a successor is the last one, so the finish starts to warn one ring ahead.
  if (next && !next->nextCheck && myHelipadWarn) myHelipadWarn->setWarning(true);
}

void CheckpointCar::OnLastRing() {
  // Palier3Stars is read here as seconds left: with 20, finishing with 25 left and a cone touched
  // gives 1 + 1 + 0 = 2 stars.
  const bool in_good_time = TimeLeft >= World().CurrentMission->Palier3Stars;
  MissionOK(msgOK, 1 + in_good_time + !isConeTouched, 3);
  World().winScore = TimeLeft;
  World().winBool = !isConeTouched;
}

void CheckpointCar::OnFinished(bool /*won*/) {
  if (myHelipadWarn) myHelipadWarn->setWarning(false);
  Controls().goNosButton->SetActive(true);
}

void CheckpointCar::ShowCone() const {
  Hud().SetScore(isConeTouched ? "Touched Cone : <color=red>YES</color>"
                               : "Touched Cone : <color=lime>NO</color>");
}

void CheckpointCar::ShowTime() const {
  Hud().SetScore2(fmt::format("Timeleft : <color=orange>{} sec</color>", std::lround(TimeLeft)));
}

}  // namespace vandrel
