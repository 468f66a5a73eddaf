/*
 * Opens and releases the canopy by switching its object on and off. A release only schedules the
 * switch-off, so OnFrame can carry the canopy upwards in the meantime.
 */
#include "player/character/paraglider_manager.h"

#include "platform/animation.h"
#include "player/character/character.h"
#include "player/control_manager.h"

namespace vandrel {

void ParagliderManager::OnWake() {
  Config::MyControl->MyParaglider = this;
  Disable();
}

void ParagliderManager::OpenGlider(bool on) {
  if (std::exchange(isOpen, on) == on) return;
  if (!on) {
    Invoke(&ParagliderManager::Disable, 2);
    return audioOff->Play();
  }
  Owner().SetActive(true);
  // Drops a Disable still pending from a recent release, which would otherwise hide the canopy
  // just after it reopened.
  CancelInvokes();
  Animator& unfolding = Owner().Need<Animator>();
  unfolding.SetFloat("Speed", 1);
  unfolding.Play("GliderOn");
  audioOn->Play();
}

void ParagliderManager::Reset() {
  isOpen = false;
  Disable();
}

void ParagliderManager::OnFrame() {
  if (isOpen && Config::MyCharacter) {
    Owner().SetPose(Config::MyCharacter->GliderPos->WorldPose());
  } else {
    Owner().SetPosition(Owner().Position() + Owner().Up() * (10 * Time::Delta()));
  }
}

}  // namespace vandrel
