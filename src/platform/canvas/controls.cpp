#include "platform/canvas/controls.h"

namespace vandrel {
namespace {

/// Arrow presses from one end of a slider without steps to the other.
constexpr float kFreeSliderSteps = 10;
/// Design units before its track at which a press still takes hold of a slider.
constexpr float kSliderReach = 24;

}  // namespace

void Toggle::SetOn(bool on) {
  on_ = on;
  if (ShownWhenOn) ShownWhenOn->SetActive(on);
  if (ShownWhenOff) ShownWhenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const Pointer&) {
  SetOn(!on_);
  Changed.Raise(on_);
}

void Slider::SetValue(float value) {
  if (Step > 0) value = Min + std::round((value - Min) / Step) * Step;
  value_ = Clamp(value, Min, Max);

  const float share = InverseLerp(Min, Max, value_);
  if (Filled) Filled->Place({.AnchorMin = anchor::kBottomLeft, .AnchorMax = {share, 1}});
  if (Knob)
    Knob->Place({.AnchorMin = {share, 0.5f}, .AnchorMax = {share, 0.5f}, .Size = Knob->Size()});
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
  const Rect track = Track->LocalRect();
  const bool began_on_caption = Track->ToLocal(pointer.PressedAt).x < track.Min.x - kSliderReach;
  if (began_on_caption) return;
  MoveTo(Lerp(Min, Max, InverseLerp(track.Min.x, track.Max.x, Track->ToLocal(pointer.Position).x)));
}

bool Slider::OnArrow(Vec2 direction) {
  if (direction.x == 0) return false;
  MoveTo(value_ + direction.x * (Step > 0 ? Step : (Max - Min) / kFreeSliderSteps));
  return true;
}

void Slider::MoveTo(float value) {
  const float before = value_;
  SetValue(value);
  if (value_ != before) Changed.Raise(value_);
}

}  // namespace vandrel
