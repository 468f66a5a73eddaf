/*
 * Runs a mission in which containers go to a platform under the slung magnet and the helicopter
 * then lands on the helipad. The instructions wait on Step and isMissionOK, which the magnet
 * events inherited from MagnetMission set, while ApplyRules needs isMissionOK together with a
 * landing. TwoInSameTime is a bonus kept beside that path and handed to winBool at the end.
 */
#include "missions/scripts/docker_main.h"

#include "missions/vandrel.h"
#include "ui/hud/mission_gui.h"

namespace vandrel {

void DockerMain::StartMission() {
  TwoInSameTime = false;
  Hud().SetScore2("2 containers simultaneous : <color=orange>NO</color>");
  TakeMagnet();
  CurrentCameraAngle = Camera_Angle_Slow;
  GoalSpeed = 20;  // until the first slow zone is left
}

void DockerMain::ShowStars() {
  Hud().SetScore(NbStars == 0
                     ? "Star Collected : <color=orange>0 / 2</color>"
                     : fmt::format("Stars Collected : <color=lime>{} / 2</color>", NbStars));
}

Routine DockerMain::MessageInstruction() {
  Step = 0;
  PointAt(DestinationPos1);
  Say("For this job, use your <color=orange>magnet</color> to transport containers");
  co_await Seconds(5.5f);
  Say("Grab the <color=orange>container</color>");
  co_await Until([this] { return Step == 1; });
  PointAt(DestinationPos2, DestinationPos1);
  Say("Great, now go to the <color=lime>platform</color>", 10);
  co_await UntilWithin(150);
  Controls().TutoActionHeli->SetActive(true);
  Say("Drop the container on the <color=lime>platform</color>");
  co_await Until([this] { return isMissionOK; });
  PointAtHelipad();
  Say("<color=lime>Great !</color> Land on the Helipad");
}

void DockerMain::EventGetTwoInSameTime() {
  // exchange sets the flag and gives back its old value, so the sound and the new label come only
  // the first time.
  if (std::exchange(TwoInSameTime, true)) return;
  World().audioOK->Play();
  Hud().SetScore2("2 containers simultaneous : <color=lime>YES</color>");
}

void DockerMain::OnActionBT(bool on) {
  MagnetMission::OnActionBT(on);
  // Letting go of the load hides the button hint that MessageInstruction showed near the platform.
  if (!on) Controls().TutoActionHeli->SetActive(false);
}

void DockerMain::ApplyRules() {
  // A landing made before a load has been accepted counts for nothing.
  if (!isMissionOK || !HasLanded()) return;
  BlinkHelipad(false);
  MissionOK("Good Job !", StarsForBoth(), 3.5f);
  World().winBool = TwoInSameTime;
}

}  // namespace vandrel
