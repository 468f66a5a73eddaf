/*
 * Turns presses into steering and gas values for cars and boats, and places those controls for
 * either hand.
 */
#include "player/widgets/drive_pads.h"

namespace vandrel {

void CtrlPadCarX::SetPosition(Vec2 point) {
  targetPosition = Sign(point.x - ZeroArea->Position().x);
  if (targetPosition != Sign(position)) position = 0;
}

void CtrlPadCarX::Reset() {
  position = targetPosition = 0;
  pressed_ = false;
}

void CtrlPadCarX::OnFrame() {
  // Full lock takes about 0.45 s (1 / 2.2); after release the middle is reached within 0.1 s.
  position = pressed_ ? MoveTowards(position, targetPosition, 2.2f * Time::Delta())
                      : MoveTowards(position, 0, 10 * Time::Delta());
}

void CtrlPadCarY::Reset() {
  position = 0;
  pressed_ = false;
}

void CarUIPatron::SetLeftMode(bool left) {
  const Layout& layout = left ? Left : Right;
  Gaz->Place(layout.Gaz);
  Turn->Place(layout.Turn);
  if (Brake) Brake->Place(layout.Brake);
  ctrlPadX->Reset();
  ctrlPadY->Reset();
}

}  // namespace vandrel
