/*
 * Holds what helicopter missions share, above all those with a slung tool. Slow-zone events only
 * set GoalSpeed and CurrentCameraAngle, which Ease then applies, moving the speed cap gradually.
 * Magnet events set Step and isMissionOK, which a mission's instructions and rules can wait on.
 */
#include "missions/scripts/helicopter_mission.h"

#include "missions/actors/aimant.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "player/camera/camera_move.h"
#include "player/widgets/ctrl_button.h"
#include "ui/hud/map_gui.h"
#include "world/blinkers.h"

namespace vandrel {

void HelicopterMission::BlinkHelipad(bool on) const {
  if (myHelipadWarn) myHelipadWarn->startClignote(on);
}

void SlungToolMission::EventSlowIn(float SlowSpeed) {
  GoalSpeed = SlowSpeed;
  CurrentCameraAngle = Camera_Angle_Slow;
}

float SlungToolMission::MissionSpeed() const {
  const float cap = World().CurrentMission->MaxSpeed;
  // A mission cap of zero means that it sets none.
  return cap != 0 ? cap : Heli().FORWARD_MAXSPEED;
}

void SlungToolMission::Ease() {
  const Ref<VehiclePhysics>& vehicle = Controls().MyVehicle;
  if (!vehicle) return;
  // The vehicle's own up offset near the ground, Camera_Up from 7 m above it.
  const float high = Clamp01(Utils::ZeroSup(vehicle->GroundHit.Distance - 2) * 0.2f);
  // The camera stands at least 17 back: a default distance of 12 times 1.2 is 14.4, so 17 is used.
  Config::MyCamera->SetAngleAndUp(
      std::max(17.0f, vehicle->CAMERA_DistanceDefault * Camera_Distance_Coef), CurrentCameraAngle,
      Lerp(vehicle->CAMERA_VectorUP, Camera_Up, high));

  // Within 0.1 of the goal the cap is left as it is, and the vehicle is not told again.
  if (std::abs(CurrentSpeed - GoalSpeed) <= 0.1f) return;
  // Closes the gap at a rate of half of it per second: a gap of 20 shrinks by 0.2 in a frame of
  // 0.02 s. The clamp keeps a very long frame from overshooting the goal.
  CurrentSpeed += (GoalSpeed - CurrentSpeed) * Clamp01(Time::Delta() * 0.5f);
  vehicle->SetMaxSpeed(CurrentSpeed);
}

void SlungToolMission::PointAt(const Ref<Object>& marker, const Ref<Object>& before) {
  // Hiding comes before showing, so a marker passed as both ends up visible.
  if (before) before->SetActive(false);
  marker->SetActive(true);
  Map().SetDesitination(*marker);
}

void SlungToolMission::HideMarkers(std::initializer_list<Ref<Object>> markers) {
  for (const Ref<Object>& marker : markers) marker->SetActive(false);
}

void SlungToolMission::TakeActionButton(ControlManager::HeliButtons buttons) {
  Controls().SetActionHeliBT(buttons);
  // The helicopter is remembered so that OnDisable unsubscribes from this same one, even if the
  // player's has changed since.
  hooked_ = Controls().MyHeli;
  hooked_->onActionBT.Subscribe(*this, &SlungToolMission::OnActionBT);
}

void SlungToolMission::OnDisable() {
  if (hooked_) hooked_->onActionBT.Unsubscribe(*this);
}

void MagnetMission::EventGetAttach() {
  // Only the first take moves the step on; later ones leave it alone.
  if (Step == 0) Step = 1;
}

void MagnetMission::EventGetOneMoreTrash(bool ok) {
  // One accepted load is enough, and a later refusal does not take it back.
  if (ok) isMissionOK = true;
}

void MagnetMission::EventSlowOut() {
  GoalSpeed = MissionSpeed();
  CurrentCameraAngle = Camera_Angle_Fast;
}

void MagnetMission::TakeMagnet() {
  isMissionOK = false;
  Step = 0;
  HideMarkers({DestinationPos1, DestinationPos2, DestinationPos3});
  BlinkHelipad(false);
  TakeActionButton(ControlManager::HeliButtons::Magnet);
  Controls().goActionHeliDockerBT->SetState(false, true);
  Heli().MissionReduceTurn = 0.63f;
}

void MagnetMission::PointAtHelipad() {
  BlinkHelipad(true);
  PointAt(DestinationPos3, DestinationPos2);
}

void MagnetMission::OnActionBT(bool on) {
  if (!on) MyAimant->DettachObj();
}

}  // namespace vandrel
