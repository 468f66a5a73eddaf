#include "player/widgets/input_echo.h"

#include "platform/canvas.h"
#include "platform/input.h"

namespace vandrel {

void KnobEcho::OnFrame() { Owner().SetLocalPosition(Vec3(ClampLength(keys_(), 1) * reach_, 0)); }

void LampEcho::OnAfterFrame() { Owner().Need<Element>().Alpha = Clamp01(level_()); }

void FillEcho::OnAfterFrame() { Owner().Need<Image>().FillAmount = Clamp01(level_()); }

void DeviceText::OnAfterFrame() {
  const InputDevice device = Input::LastDevice();
  Owner().Need<Label>().Text = device == InputDevice::Touch     ? wording_.Touch
                               : device == InputDevice::Gamepad ? wording_.Gamepad
                                                                : wording_.Keyboard;
}

}  // namespace vandrel
