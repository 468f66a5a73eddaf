/*
 * Runs a water-bombing flight whose progress is a percentage, raised for as long as water falls on
 * the fire. A routine shows the hints in order, while events from the flight set the speed cap,
 * work the tank and add to the percentage. At 100 the fires stop and isMissionOK is set, which
 * moves the routine on to the landing hints and lets the rules accept a stop on water.
 */
#include "missions/scripts/canadair_aircraft.h"

#include "core/particle_system_extension.h"
#include "missions/actors/bucket_aircraft.h"
#include "missions/mission_one.h"
#include "player/widgets/ctrl_button.h"
#include "ui/hud/map_gui.h"

namespace vandrel {

void CanadairAircraft::StartMission() {
  AllFire.clear();
  for (CanadairFireGroup* group : AllFireContainer->GetAllBelow<CanadairFireGroup>()) {
    AllFire.emplace_back(*group);
  }
  ExtinguishPercent = 0;
  NbStars = Step = 0;
  isFinnished = isMissionOK = false;
  DestinationPos1->SetActive(false);
  DestinationPos2->SetActive(false);
  ShowStars();
  Controls().SetActionAircraftBT(true);
  Controls().goActionAircraftBT->SetState(false, true);
  // Keeps the very aircraft subscribed to, so that OnDisable unsubscribes from the same one
  // whatever Controls().MyAircraft holds by then.
  hooked_ = Controls().MyAircraft;
  hooked_->onActionBT.Subscribe(*this, &CanadairAircraft::OnActionBT);
  Hud().SetProgressBarLabel(MissionGui::Gauge::Water);
  // A slow zone eases the cap down from the one in force.
  CurrentSpeed = GoalSpeed = Aircraft().THRUST_MAXSPEED_REALMAX;
}

void CanadairAircraft::OnDisable() {
  if (hooked_) hooked_->onActionBT.Unsubscribe(*this);
}

// A mission cap of 0 means that the mission sets none, and the aircraft's own maximum applies.
void CanadairAircraft::EventSlowOut() {
  const float cap = World().CurrentMission->MaxSpeed;
  GoalSpeed = cap != 0 ? cap : Aircraft().THRUST_MAXSPEED;
}

// Moves the cap by a share of the remaining gap, so it changes fast at first and then settles.
// From 50 towards 30 with a frame of 0.02 s the share is 0.01 and the cap becomes 49.8. The clamp
// keeps a frame longer than 2 s from overshooting the goal, and a gap of 0.1 or less is left as it
// is.
void CanadairAircraft::Ease() {
  if (!Controls().MyVehicle || std::abs(CurrentSpeed - GoalSpeed) <= 0.1f) return;
  CurrentSpeed += (GoalSpeed - CurrentSpeed) * Clamp01(Time::Delta() * 0.5f);
  Controls().MyVehicle->SetMaxSpeed(CurrentSpeed);
}

void CanadairAircraft::ShowStars() {
  Hud().SetScore2(
      fmt::format("Extinguish Fire : <color=lime>{:.0f}%</color>\n<size=18>Stars Collected : "
                  "<color=orange>{} / 2</color></size>",
                  ExtinguishPercent, NbStars));
}

Routine CanadairAircraft::MessageInstruction() {
  Step = 0;
  Map().SetDesitination(*DestinationPos1);
  DestinationPos1->SetActive(true);
  Say("The <color=lime>Forest</color> is in fire ! Help to extinguish the "
      "<color=red>Fire</color>.");
  co_await Seconds(6);
  Say("First, get some <color=orange>Water</color>.");
  Controls().TutoFillWater->SetActive(true);
  co_await Until(IsFlying);
  Say("Great ! Go to the <color=orange>Fire</color>.", 10);
  Controls().TutoFillWater->SetActive(false);
  co_await UntilWithin(600);
  Controls().TutoAboveFire->SetActive(true);
  Say("Fly above the <color=orange>Fire</color>.", 10);
  co_await Until([this] { return myBucket->isInFire; });
  Say("Drop <color=orange>Water</color>.", 5);
  // A player who is already dropping water needs no hint, and OnActionBT hides it at the next use
  // of the button.
  if (!myBucket->isEjectWater) Controls().TutoDropWaterAircraft->SetActive(true);
  Controls().TutoAboveFire->SetActive(false);
  co_await Until([this] { return isMissionOK; });
  Map().SetDesitination(*DestinationPos2);
  DestinationPos2->SetActive(true);
  DestinationPos1->SetActive(false);
  Say("<color=lime>Good Job !</color> Go landing !");
  // The landing hints follow the approach: throttle back until the speed is low enough to touch
  // down, then brake once on the water. The win does not depend on them, since ApplyRules looks at
  // the aircraft itself.
  co_await UntilWithin(550);
  Controls().TutoGazLand->SetActive(true);
  co_await Until([] { return Aircraft().Speed <= Aircraft().GROUND_LAND_SPEEDFWD_BEFORECRASH; });
  Controls().TutoGazLand->SetActive(false);
  co_await Until([] { return Aircraft().Status == AircraftPhysics::StatusEnum::Water; });
  Controls().TutoBrake->SetActive(true);
}

void CanadairAircraft::ExtinguishingFire() {
  // Water may go on falling after the fire is out; without this the sound and the stop would
  // repeat with each call.
  if (isMissionOK) return;
  // Counts time, not litres: with TimeToExtinguish at 10, a frame of 0.02 s adds 0.2, so 500 such
  // frames put the fire out.
  ExtinguishPercent += Time::Delta() * 100 / TimeToExtinguish;
  if (ExtinguishPercent >= 100) {
    isMissionOK = true;
    ExtinguishPercent = 100;
    World().audioLink->Play();
    for (const Ref<CanadairFireGroup>& group : AllFire) group->StopExtinguish();
  } else {
    for (const Ref<CanadairFireGroup>& group : AllFire) {
      // The groups take what is left of the fire as a fraction: 25 percent extinguished gives
      // 0.75.
      group->SetExtinguish((100 - ExtinguishPercent) / 100);
    }
  }
  ShowStars();
}

void CanadairAircraft::OnActionBT(bool on) {
  myBucket->EjectWater(on, false);
  Controls().TutoDropWaterAircraft->SetActive(false);
}

void CanadairAircraft::ApplyRules() {
  const bool stopped_on_water =
      Aircraft().Status == AircraftPhysics::StatusEnum::Water && Aircraft().Speed < 4;
  if (!isMissionOK || !stopped_on_water) return;
  // The tank may still be open when the aircraft stops, so it is shut before the win.
  myBucket->EjectWater(false, false);
  MissionOK("Great !", StarsForBoth(), 3.5f);
  World().ResetWater();
}

}  // namespace vandrel
