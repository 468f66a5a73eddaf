#pragma once

#include "platform/canvas.h"

namespace vandrel {

/// A control that follows a finger from its press to its release. Positions are window pixels.
class TouchPad : public Component, public PointerHandler {
 public:
  virtual void SetPosition(Vec2 point) = 0;

  bool IsPressed() const { return pressed_; }

  void OnPointerDown(const Pointer& pointer) override {
    pressed_ = true;
    SetPosition(pointer.Position);
  }
  void OnDrag(const Pointer& pointer) override {
    if (pressed_) SetPosition(pointer.Position);
  }
  void OnPointerUp(const Pointer&) override { pressed_ = false; }

 protected:
  bool pressed_ = false;
};

/// An unseen surface for dragging the camera round. Its reader resets it after a release.
class CtrlCenterPad : public Component, public PointerHandler {
 public:
  enum Status { PadStatusIdle = 0, PadStatusDown = 1, PadStatusDrag = 2, PadStatusUp = 5 };

  Vec2 position{0};  ///< window pixels
  Status status = PadStatusIdle;

  void SetPosition(Vec2 point) { position = point; }
  void Reset() { Set(PadStatusIdle, {0, 0}); }

  void OnDisable() override { Reset(); }
  void OnPointerDown(const Pointer& pointer) override { Set(PadStatusDown, pointer.Position); }
  void OnDrag(const Pointer& pointer) override { Set(PadStatusDrag, pointer.Position); }
  void OnPointerUp(const Pointer&) override { status = PadStatusUp; }

 private:
  void Set(Status now, Vec2 point) {
    status = now;
    position = point;
  }
};

/// A round stick in a square area. It glides after the finger, and back to the middle.
class CtrlPadXY : public TouchPad {
 public:
  Ref<Element> SliderArea;
  Ref<Object> Pad;               ///< the knob
  float SpeedPadTarget = 15;     ///< share of the gap closed in a second
  bool RotatePad = false;        ///< the knob leans
  bool XAxisNoGravity = false;   ///< sideways it lets go at once
  bool AlwaysNormalize = false;  ///< the value stays within the circle, like the knob

  Vec2 position{0};  ///< -1..1 on each axis

  void SetPosition(Vec2 point) override;
  void Reset();

  void OnFrame() override;
  void OnDisable() override;
  void OnPointerUp(const Pointer&) override { Reset(); }

 private:
  void PlaceKnob();

  Vec2 targetPosition{0};
};

/// A bare stick in the window's lower left corner.
class MyControl : public TouchPad {
 public:
  float size = 300;  ///< design units
  Ref<Canvas> c;

  float axeX = 0, axeY = 0;  ///< -1..1 inside the square, and beyond that outside it

  void SetPosition(Vec2 point) override;
  void OnPointerUp(const Pointer&) override { axeX = axeY = 0; }
};

}  // namespace vandrel
