/*
 * Keeps each on-screen button's state, picture, sound and event in step. A press goes through
 * SetState, which stores the state first, because the picture and the sound are chosen from it.
 */
#include "player/widgets/ctrl_button.h"

#include "player/control_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

void TwoStateButton::Show(const Sprite& sprite) const { Owner().Need<Image>().Source = sprite; }

void TwoStateButton::SoundState() const {
  auto* source = Owner().Get<AudioSource>();
  if (!source) return;
  source->Clip = onOff ? audioOn : audioOff;
  source->Play();
}

void CtrlButton::SetState(bool on, bool fromPC) {
  if (CannotSwitchOn && on && !fromPC) return;
  onOff = on;
  ShowState();
  if (fromPC) return;
  SoundState();
  OnClick.Raise(onOff);
}

void CtrlButtonPush::SetState(bool on, bool fromCPU) {
  onOff = on;
  if (!fromCPU && audioOn && audioOff) SoundState();
  ShowState();
  OnClick.Raise(onOff);
}

void CtrlButtonCamera::SetState(int state, bool init) {
  // Stepping past the last position wraps: with three positions, 3 becomes 0. textureState needs a
  // sprite for each, or at() throws.
  State = state < std::ssize(Config::MyControl->MyVehicle->CameraPostions) ? state : 0;
  Owner().Need<Image>().Source = textureState.at(State);
  if (init) return;
  Owner().Need<AudioSource>().Play();
  OnClick.Raise(State);
}

}  // namespace vandrel
