/*
 * Runs the helicopter's fire fighting, from filling the bucket to landing on the helipad. The
 * instruction routine leads the player to the water and then to the fires, while each fire put out
 * reports through an event that keeps the count. The second such event sets isMissionOK and turns
 * the map to the helipad, after which the rules wait for the landing.
 */
#include "missions/scripts/canadair_main.h"

#include "missions/actors/bucket.h"
#include "missions/vandrel.h"
#include "player/widgets/ctrl_button.h"
#include "ui/hud/mission_gui.h"

namespace vandrel {

void CanadairMain::StartMission() {
  NbStars = nbFireExtinguish = Step = 0;
  // Must be set before ShowStars, which prints it as the total.
  TotalFireExtinguish = static_cast<int>(allChildren.size());
  HideMarkers({DestinationPos1, DestinationPos2, DestinationPos3});
  ShowStars();
  BlinkHelipad(false);
  TakeActionButton(ControlManager::HeliButtons::Water);
  Controls().goActionHeliWaterBT->SetState(false, true);
  // Nothing has slowed the helicopter yet; the call gives the goal speed and the camera angle
  // their starting values.
  EventSlowOut();
  World().OpenWater();
  Hud().SetProgressBarLabel(MissionGui::Gauge::Water);
  Heli().MissionReduceTurn = 0.63f;
}

void CanadairMain::EventSlowOut() {
  GoalSpeed = MissionSpeed();
  CurrentCameraAngle = Controls().MyVehicle->CAMERA_AngleDefault;
}

std::string CanadairMain::CountLine() const {
  return fmt::format("Fire Extinguished : <color=orange>{} / {}</color>", nbFireExtinguish,
                     TotalFireExtinguish);
}

void CanadairMain::ShowStars() {
  Hud().SetScore2(
      fmt::format("Extinguish Fire : <color=lime>{}/{}</color>\n<size=18>Stars Collected : "
                  "<color=orange>{} / 2</color></size>",
                  nbFireExtinguish, TotalFireExtinguish, NbStars));
}

Routine CanadairMain::MessageInstruction() {
  PointAt(DestinationPos1);
  Say(msg1);
  co_await Seconds(7.5f);
  Say("First, get some <color=orange>Water</color>.");
  // Half a bucket is enough to go on. The second condition frees a player who has already put a
  // fire out and whose bucket may be low again.
  co_await Until([this] { return myBucket->FillwaterCL >= 0.5f || nbFireExtinguish > 0; });
  PointAt(DestinationPos2, DestinationPos1);
  Say("Great ! Now drop water on the <color=orange>Fire</color>.", 10);
  co_await UntilWithin(400);
  if (audioHelp) audioHelp->Play();
  Say(CountLine());
  Controls().TutoAboveFire->SetActive(true);
}

void CanadairMain::EventGetOneMoreFire() {
  ++nbFireExtinguish;
  ShowStars();
  // The first fire only updates the message. The second completes this part whatever
  // TotalFireExtinguish says, as that number is only displayed.
  if (nbFireExtinguish <= 1) return Say(CountLine());
  isMissionOK = true;
  BlinkHelipad(true);
  PointAt(DestinationPos3, DestinationPos2);
  Say("<color=lime>Good Job !</color> Land on the Helipad");
}

void CanadairMain::OnActionBT(bool on) {
  myBucket->EjectWater(on, false);
  Controls().TutoActionHeli->SetActive(false);
}

void CanadairMain::ApplyRules() {
  if (!isMissionOK || !HasLanded()) return;
  BlinkHelipad(false);
  // No collected star gives 1, one gives 2, and two or more give 3.
  MissionOK("Great !", NbStars >= 2 ? 3 : NbStars == 1 ? 2 : 1, 3.5f);
}

// Shuts the bucket after a loss too, but resets the water only after a win.
void CanadairMain::OnFinished(bool won) {
  myBucket->EjectWater(false, false);
  if (won) World().ResetWater();
}

}  // namespace vandrel
