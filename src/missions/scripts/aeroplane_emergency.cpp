/*
 * Stages a failure in flight through stepWarning: the first take-off moves it from -1 to 0 and
 * schedules ActiveWarning, which sets it to 1, shows the smoke and calls Fail. From then on
 * WatchForFailure, called each frame, keeps the smoke on the aeroplane.
 */
#include "missions/scripts/aeroplane_emergency.h"

#include "ui/hud/map_gui.h"

namespace vandrel {

void AeroplaneEmergency::MarkPlannedRoute() {
  DestinationPos1->SetActive(true);
  DestinationPos2->SetActive(false);
}

void AeroplaneEmergency::MarkEmergencyRoute() {
  DestinationPos2->SetActive(true);
  Map().SetDesitination(*DestinationPos2);
  DestinationPos1->SetActive(false);
}

void AeroplaneEmergency::WatchForFailure() {
  // Leaving -1 at once means that a later landing and take-off cannot schedule a second failure.
  if (stepWarning == -1 && IsFlying()) {
    stepWarning = 0;
    Invoke(&AeroplaneEmergency::ActiveWarning, FailureDelay());
  }
  if (stepWarning == 1) TrailSmoke();
}

// Finishing cancels the call, so a failure never comes after the mission has ended.
void AeroplaneEmergency::ActiveWarning() {
  if (isFinnished) return;
  stepWarning = 1;
  SmokeEffect->SetActive(true);
  Fail();
}

void AeroplaneEmergency::TrailSmoke() {
  // Checked each frame, so lowering the quality in mid-flight hides the smoke.
  if (Config::Quality >= QualityMedium) {
    SmokeEffect->SetPose(Aircraft().Owner().WorldPose());
  } else if (SmokeEffect->IsActiveSelf()) {
    SmokeEffect->SetActive(false);
  }
}

void AeroplaneEmergency::StopWarning() { audioWarning->Stop(); }

void AeroplaneEmergency::OnFinished(bool /*won*/) {
  if (audioWarning->IsPlaying()) audioWarning->Stop();
}

}  // namespace vandrel
