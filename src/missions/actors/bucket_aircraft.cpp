/*
 * Scales a burning patch's smoke and flames, and runs a tank that fills on water and pours over a
 * fire zone. The tank has no motion of its own: OnStep copies the aeroplane's pose, which carries
 * its trigger into the zone. OnFrame then combines the aeroplane's state, the pouring flag and the
 * zone flag to fill, drain and report extinguishing to the mission.
 */
#include "missions/actors/bucket_aircraft.h"

#include "core/particle_system_extension.h"
#include "core/utils.h"
#include "missions/scripts/canadair_aircraft.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "player/widgets/ctrl_button.h"
#include "ui/hud/mission_gui.h"
#include "ui/manage_dialog.h"
#include "vehicles/aircraft/aircraft_physics.h"

namespace vandrel {
namespace {

MissionGui& Hud() { return *Config::MyManageDialog->myMissionGui; }

}  // namespace

void CanadairFireGroup::SetExtinguish(float p) {
  // A share of 0.2 is raised to 0.4, which with the default sizes gives 12 particles a second and
  // flames of 9.2. Putting the fire out altogether takes StopExtinguish.
  p = Clamp(p, 0.4f, 1);
  SetEmissionRate(*effectSmoke, p * smokeEmissionInit);
  StartSizeSimple(*effectFlame, p * flameSizeInit);
}

void CanadairFireGroup::StopExtinguish() {
  EnableEmission(*effectSmoke, false);
  EnableEmission(*effectFlame, false);
}

void BucketAircraft::OnStart() {
  ShowFill();
  Hud().SetLabel3(false);
}

void BucketAircraft::ShowFill() const { Hud().SetProgressBar(FillwaterCL); }

void BucketAircraft::EjectWater(bool on, bool fromPC) {
  if (on && StartPouring()) return;
  // An empty tank refuses to pour and ends up here too, so the button goes back to off just as it
  // does when the tank runs dry.
  if (on || fromPC) Invoke(&BucketAircraft::SecondButtonOff, 0.15f);
  StopPouring();
}

void BucketAircraft::SecondButtonOff() {
  Config::MyVandrel->audioKO->Play();
  Config::MyControl->goActionAircraftBT->SetState(false, true);
}

void BucketAircraft::StopScooping() {
  if (audioGetWaterIdle->IsPlaying()) Start(Utils::AudioFadeOut(audioGetWaterIdle, 0.5f));
  if (Spray) EnableEmission(*Spray, false);
}

void BucketAircraft::OnFrame() {
  const Ref<AircraftPhysics>& plane = Config::MyControl->MyAircraft;
  if (!plane) return;
  const bool on_water = plane->Status == AircraftPhysics::StatusEnum::Water;

  if (on_water && FillwaterCL < 1) {
    // Kept across frames so that leaving the water calls StopScooping once, not on every frame in
    // the air.
    isInWater = true;
    const bool skimming = plane->Speed01 > 0.1f;
    if (Spray) EnableEmission(*Spray, skimming);
    if (skimming) {
      if (!audioGetWaterIdle->IsPlaying()) audioGetWaterIdle->Play();
      audioGetWaterIdle->Volume = Clamp(2 * plane->Speed01, 0, 0.8f);
      // At half speed and the default rate this adds 0.07 of a load a second, so an empty tank
      // takes about 14 seconds.
      FillwaterCL += Time::Delta() * FillWaterSpeed * plane->Speed01;
      if (FillwaterCL > 1) {
        FillwaterCL = 1;
        StopScooping();
      }
      ShowFill();
    }
  }
  if (!on_water && isInWater) {
    isInWater = false;
    StopScooping();
  }
  if (isEjectWater && FillwaterCL > 0) {
    if (Pour()) EjectWater(false, true);
    ShowFill();
  }
  // Tested after the pour, which clears isEjectWater on running dry, so an empty tank no longer
  // counts against the fire.
  if (isInFire && isEjectWater) myCanadairMission->ExtinguishingFire();
}

void BucketAircraft::OnStep() {
  const Ref<AircraftPhysics>& plane = Config::MyControl->MyAircraft;
  if (!plane) return;
  const Object& body = plane->Owner();
  // The 0.3 drop is along the world's vertical, so it does not tilt with the aeroplane.
  Owner().SetPose({body.Position() - kUp * 0.3f, body.Rotation()});
}

void BucketAircraft::OnTriggerEnter(Collider& other) {
  if (other.Tag() != "Fire") return;
  Hud().SetLabel3(true);
  Config::MyVandrel->audioOn->Play();
  isInFire = true;
}

void BucketAircraft::OnTriggerExit(Collider& other) {
  if (other.Tag() != "Fire") return;
  Hud().SetLabel3(false);
  if (!myCanadairMission->isMissionOK) Config::MyVandrel->audioOff->Play();
  isInFire = false;
}

}  // namespace vandrel
