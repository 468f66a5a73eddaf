/*
 * Converts finger positions in pixels into stick values. CtrlPadXY sets a target that OnFrame
 * glides towards, while MyControl takes its value at once.
 */
#include "player/widgets/pads.h"

#include "core/utils.h"

namespace vandrel {

void CtrlPadXY::SetPosition(Vec2 point) {
  const Rect area = Utils::GetScreenCoordinates(*SliderArea);
  // With an area 200 pixels wide, a finger 50 pixels right of the centre gives x = 0.5.
  targetPosition = glm::clamp((point - area.Center()) / (area.Size().x / 2), -1.0f, 1.0f);
  if (AlwaysNormalize) targetPosition = ClampLength(targetPosition, 1);
}

void CtrlPadXY::Reset() {
  pressed_ = false;
  targetPosition = {0, 0};
}

// Hidden, it cannot glide back, and would go on steering.
void CtrlPadXY::OnDisable() {
  Reset();
  position = {0, 0};
  PlaceKnob();
}

void CtrlPadXY::OnFrame() {
  if (position == targetPosition) return;
  position = Lerp(position, targetPosition, Time::Delta() * SpeedPadTarget);
  // The glide only nears its target, so the last step snaps; the early return above relies on
  // exact equality.
  if (Utils::DistanceFastXY(position, targetPosition) <= 0.0001f) position = targetPosition;
  if (XAxisNoGravity && targetPosition.x == 0) position.x = 0;
  PlaceKnob();
}

void CtrlPadXY::PlaceKnob() {
  const Rect area = Utils::GetScreenCoordinates(*SliderArea);
  Pad->SetPosition(Vec3(area.Center() + ClampLength(position, 1) * (area.Size().x / 2), 0));
  if (RotatePad) Pad->SetLocalEuler({position.y * 30, 0, position.x * -25});
}

void MyControl::SetPosition(Vec2 point) {
  const float half = size * c->ScaleFactor() / 2;
  axeX = point.x / half - 1;
  axeY = point.y / half - 1;
}

}  // namespace vandrel
