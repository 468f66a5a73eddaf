/*
 * Burns one fire down while the slung bucket is inside its trigger and pouring. The trigger
 * callbacks keep isPlayerIn and the hints, OnFrame takes life off and redraws the flames, and
 * Extinguish finishes the fire when the life reaches zero. Pouring is read from the mission's
 * bucket through myMain.
 */
#include "missions/actors/canadair_fire.h"

#include "core/layers.h"
#include "core/particle_system_extension.h"
#include "missions/actors/bucket.h"
#include "missions/scripts/canadair_main.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "ui/hud/mission_gui.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

MissionGui& Hud() { return *Config::MyManageDialog->myMissionGui; }

}  // namespace

void CanadairFire::OnWake() {
  const Object* container = Owner().Parent();
  const Object* mission = container ? container->Parent() : nullptr;
  if (mission) myMain = mission->Get<CanadairMain>();
  // The full values are taken before ShowLife overwrites them; scaling the current ones instead
  // would compound the shrinking frame after frame.
  flameRate = GetEmissionRate(*effect1);
  flameSize = effect1->StartSize.Max;
}

void CanadairFire::OnStart() {
  isLife = 1;
  Hud().SetLabel3(false);
}

void CanadairFire::OnTriggerEnter(Collider& other) {
  if (other.Layer() != SlungToolLayer || isLife <= 0) return;
  isPlayerIn = true;
  Hud().SetLabel3(true);
  Config::MyVandrel->audioOn->Play();
  // The flag lives on the mission, so this hint appears for the first fire entered and not again
  // for the others.
  if (myMain && !std::exchange(myMain->onceHelpOnFire, true)) {
    Config::MyControl->TutoActionHeli->SetActive(true);
    Invoke(&CanadairFire::DisableTutoAction, 4);
  }
  Invoke(&CanadairFire::DisableTutoAboveFire, 2);
}

void CanadairFire::OnTriggerExit(Collider& other) {
  if (other.Layer() != SlungToolLayer) return;
  isPlayerIn = false;
  Hud().SetLabel3(false);
  if (isLife > 0) Config::MyVandrel->audioOff->Play();
}

void CanadairFire::OnFrame() {
  if (!isPlayerIn || isLife <= 0 || !myMain || !myMain->myBucket->isEjectWater) return;
  // With the default of 2.6, one second of water takes off about 0.38 of the life. Time spent over
  // the fire without pouring costs it nothing.
  isLife -= Time::Delta() / timeToExtinguish;
  ShowLife();
  Extinguish();
}

void CanadairFire::ShowLife() {
  // Half a life shows a share of 0.675. The share stops at 0.35, so the flames stay visible until
  // Extinguish cuts them off.
  const float share = 0.35f + 0.65f * Clamp01(isLife);
  SetEmissionRate(*effect1, share * flameRate);
  effect1->StartSize.Max = share * flameSize;
}

void CanadairFire::Extinguish() {
  if (isLife > 0) return;
  EnableEmission(*effect1, false);
  EnableEmission(*effect2, false);
  if (effectSteam) EnableEmission(*effectSteam, true);
  if (audioFire) audioFire->Stop();
  Config::MyVandrel->audioLink->Play();
  // Cleared here because the bucket is usually still inside the trigger. Its later exit plays no
  // sound, since isLife is then no longer above zero.
  isPlayerIn = false;
  Hud().SetLabel3(false);
  SetOneMoreFireEvent.Raise();
  if (Object* flames = Owner().FindChild("FireCol")) flames->SetActive(false);
}

void CanadairFire::DisableTutoAboveFire() { Config::MyControl->TutoAboveFire->SetActive(false); }
void CanadairFire::DisableTutoAction() { Config::MyControl->TutoActionHeli->SetActive(false); }

}  // namespace vandrel
