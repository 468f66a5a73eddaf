/*
 * Copies input levels and the last used device onto the on-screen controls, reading them afresh
 * each frame through the supplied functions.
 */
#include "player/widgets/input_echo.h"

#include "platform/canvas.h"
#include "platform/input.h"

namespace vandrel {

// Limiting the length keeps diagonals inside the circle: keys (1, 1) move the face by about (0.71,
// 0.71) of the reach.
void KnobEcho::OnFrame() { Owner().SetLocalPosition(Vec3(ClampLength(keys_(), 1) * reach_, 0)); }

void LampEcho::OnWake() { lamp_ = Owner().Need<Element>(); }
void LampEcho::OnAfterFrame() { lamp_->Alpha = Clamp01(level_()); }

void FillEcho::OnWake() { fill_ = Owner().Need<Image>(); }
void FillEcho::OnAfterFrame() { fill_->FillAmount = Clamp01(level_()); }

void DeviceText::OnWake() { label_ = Owner().Need<Label>(); }
void DeviceText::OnAfterFrame() {
  const InputDevice device = Input::LastDevice();
  label_->Text = device == InputDevice::Touch     ? wording_.Touch
                 : device == InputDevice::Gamepad ? wording_.Gamepad
                                                  : wording_.Keyboard;
}

}  // namespace vandrel
