/*
 * Maps fingers and keys to lever values and draws the knob, which trails the value without
 * affecting it. Push and OnFrame share pushed_back_, so a reverse held by key is not sprung back.
 */
#include "player/widgets/throttles.h"

#include "core/config.h"
#include "core/utils.h"

namespace vandrel {

void Lever::OnDisable() {
  if (!IsPauseStep(Config::Step)) Reset();
}

Vec2 Lever::ValueAt(Vec2 point) const {
  const Rect area = Utils::GetScreenCoordinates(*SliderArea);
  const Vec2 zero(ZeroArea->Position());
  Vec2 value;
  for (int axis = 0; axis < 2; ++axis) {
    value[axis] = InverseLerp(zero[axis], area.Max[axis], point[axis]) -
                  InverseLerp(zero[axis], area.Min[axis], point[axis]);
  }
  return value;
}

void Lever::MoveKnob(Vec2 value) {
  knob_ = Lerp(knob_, value, Time::Delta() * SpeedPadTarget);
  const Rect area = Utils::GetScreenCoordinates(*SliderArea);
  Vec3 place = ZeroArea->Position();
  for (int axis = 0; axis < 2; ++axis) {
    const float edge = knob_[axis] >= 0 ? area.Max[axis] : area.Min[axis];
    // Undoes the mapping of ValueAt: with the rest at 100 and the upper edge at 300, 0.5 lands on
    // 200.
    place[axis] = Lerp(place[axis], edge, std::abs(knob_[axis]));
  }
  Pad->SetPosition(place);
}

void CtrlThrottle::Push(float push) {
  if (!IsRunning()) return;
  // Only another Push clears this, so the caller must also pass 0 once the key is let go.
  pushed_back_ = push < 0;
  positionY = Clamp(positionY + push * KeyRate * Time::Delta(), -1, 1);
}

void CtrlThrottle::Reset() {
  positionY = 0;
  pressed_ = false;
}

void CtrlThrottle::OnFrame() {
  if (positionY < 0 && !pressed_ && !pushed_back_) positionY = 0;
  MoveKnob({0, positionY});
}

void CtrlThrottleXY::SetPosition(Vec2 point) {
  position = ValueAt(point);
  // Vertical wins when both are large: (0.4, 0.5) becomes (0, 0.5). With both at 0.3 or less,
  // neither is cleared.
  if (std::abs(position.y) > 0.3f) {
    position.x = 0;
  } else if (std::abs(position.x) > 0.3f) {
    position.y = 0;
  }
}

void CtrlThrottleXY::Reset() {
  position = {0, 0};
  pressed_ = false;
}

}  // namespace vandrel
