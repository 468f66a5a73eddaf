#pragma once

#include <optional>

#include "platform/canvas/element.h"
#include "platform/canvas/pointer_handler.h"
#include "platform/canvas/sprite.h"

namespace vandrel {

/// How a control's state shows, on everything drawn at and below it.
struct ControlLook {
  Color Hovered{1.12f, 1.12f, 1.12f, 1};  ///< also while focused
  Color Pressed{0.82f, 0.82f, 0.82f, 1};
  Color Disabled{0.85f, 0.85f, 0.85f, 0.8f};
  float DisabledSaturation = 0.2f;  ///< 0 is grey
  float PressedScale = 0.96f;       ///< of the picture only: the area that takes presses stays
  std::optional<Plate> FocusRing;
  float FocusRingGap = 5;  ///< design units outside the element
};

/// An element that shows when it is pressed and can hold the focus. On its own, it lends both to
/// the other PointerHandlers of its object.
class Control : public Component, public PointerHandler {
 public:
  bool Interactable = true;  ///< when false its object stops presses and hears of none
  bool Focusable = true;
  float Brightness = 1;  ///< multiplies its colours in every state
  ControlLook Look;

  bool IsPressed() const { return pressed_; }

  /// An arrow pressed while it has the focus. True uses it up; false lets the focus move.
  virtual bool OnArrow(Vec2 /*direction*/) { return false; }

  void OnPointerDown(const Pointer&) override { pressed_ = true; }
  void OnPointerUp(const Pointer&) override { pressed_ = false; }
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

class Button : public Control {
 public:
  Event<> Clicked;

  void OnPointerClick(const Pointer&) override { Clicked.Raise(); }
};

class Toggle : public Control {
 public:
  Ref<Object> ShownWhenOn;
  Ref<Object> ShownWhenOff;
  Event<bool> Changed;  ///< by the player

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  void OnEnable() override { SetOn(on_); }
  void OnPointerClick(const Pointer&) override;

 private:
  bool on_ = false;
};

/// Runs from left to right along Track, which is the parent of Filled and Knob.
class Slider : public Control {
 public:
  float Min = 0;
  float Max = 1;
  float Step = 0;  ///< 0 slides freely
  Ref<Element> Track;
  Ref<Element> Filled;
  Ref<Element> Knob;
  Event<float> Changed;  ///< by the player

  float Value() const { return value_; }
  void SetValue(float value);

  void OnEnable() override { SetValue(value_); }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  bool KeepsDrags() const override { return true; }
  bool OnArrow(Vec2 direction) override;

 private:
  void MoveTo(float value);

  float value_ = 0;
};

}  // namespace vandrel
