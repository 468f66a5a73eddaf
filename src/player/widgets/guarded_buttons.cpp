/*
 * Guards actions behind a timed hold or a yes/no box. Frames advance the hold timer, but only the
 * release fires the event.
 */
#include "player/widgets/guarded_buttons.h"

#include "platform/input.h"

namespace vandrel {

void LongClickButton::Reset() {
  pointerDown = false;
  pointerDownTimer = 0;
  fillImage->FillAmount = 0;
  fillImage->Tint = red;
  fillGo->SetActive(false);
}

void LongClickButton::OnPointerDown(const Pointer&) {
  pointerDown = true;
  fillGo->SetActive(true);
}

void LongClickButton::OnFrame() {
  if (!pointerDown) return;
  pointerDownTimer += Time::Delta();
  fillImage->FillAmount = Clamp01(pointerDownTimer / requiredHoldTime);
  if (pointerDownTimer >= requiredHoldTime) fillImage->Tint = green;
}

void LongClickButton::OnPointerUp(const Pointer&) {
  // An early release falls through to Reset and fires nothing.
  if (pointerDownTimer >= requiredHoldTime) onLongClick.Raise();
  Reset();
}

void ConfirmClickButton::SetOpen(bool open) {
  isClicking = open;
  goBox->SetActive(open);
}

void ConfirmClickButton::OnFrame() {
  if (!isClicking || !Input::PointerPressed()) return;
  const Object* pressed = Canvas::Selected();
  // Presses on the box's own buttons are spared, so that their handlers decide what happens.
  if (pressed != &Owner() && btYes != pressed && btNo != pressed) Reset();
}

}  // namespace vandrel
