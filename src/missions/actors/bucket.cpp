/*
 * Fills the load while the bucket is in the water layer and drains it while it pours, redrawing
 * the progress bar as the level changes. The trigger callbacks set isInWater, OnStep records the
 * heights that the exit callback compares, and OnFrame moves the level.
 */
#include "missions/actors/bucket.h"

#include "core/layers.h"
#include "core/particle_system_extension.h"
#include "core/utils.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "player/widgets/ctrl_button.h"
#include "ui/hud/mission_gui.h"
#include "ui/manage_dialog.h"

namespace vandrel {

void Bucket::OnStart() { ShowFill(); }

void Bucket::ShowFill() const { Config::MyManageDialog->myMissionGui->SetProgressBar(FillwaterCL); }

void Bucket::EjectWater(bool on, bool fromPC) {
  if (on && StartPouring()) return;
  // Reached with `on` still true when the bucket is empty, so a refused start also resets the
  // button. A plain release has both flags false and just stops the pour.
  if (on || fromPC) Invoke(&Bucket::SecondButtonOff, 0.15f);
  StopPouring();
}

void Bucket::SecondButtonOff() {
  Config::MyVandrel->audioKO->Play();
  Config::MyControl->goActionHeliWaterBT->SetState(false, true);
}

void Bucket::OnFrame() {
  if (isInWater && FillwaterCL < 1) {
    FillwaterCL += Time::Delta() * FillWaterSpeed;
    if (FillwaterCL > 1) {
      FillwaterCL = 1;
      if (audioGetWaterIdle->IsPlaying()) Start(Utils::AudioFadeOut(audioGetWaterIdle, 0.5f));
    }
    ShowFill();
  }
  if (isEjectWater && FillwaterCL > 0) {
    if (Pour()) EjectWater(false, true);
    ShowFill();
  }
}

void Bucket::OnStep() {
  lastY = newY;
  newY = Owner().Position().y;
  // The base step has to be called from this override, because it holds the rope's first link
  // under the helicopter.
  SlungTool::OnStep();
}

void Bucket::OnTriggerEnter(Collider& other) {
  if (other.Layer() != WaterLayer) return;
  if (!audioGetWaterStart->IsPlaying()) audioGetWaterStart->Play();
  if (Splash) Splash->Emit(40);
  if (!audioGetWaterIdle->IsPlaying() && FillwaterCL < 1) audioGetWaterIdle->Play();
  isInWater = true;
}

void Bucket::OnTriggerExit(Collider& other) {
  // Sinking out through the bottom of the water is still being in it.
  if (other.Layer() != WaterLayer || newY <= lastY) return;
  isInWater = false;
  if (audioGetWaterIdle->IsPlaying()) Start(Utils::AudioFadeOut(audioGetWaterIdle, 0.5f));
}

}  // namespace vandrel
