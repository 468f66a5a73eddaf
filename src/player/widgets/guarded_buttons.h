#pragma once

#include "platform/canvas.h"

// Buttons for what must not happen by accident.

namespace vandrel {

/// Fires when it is let go after a long enough hold.
class LongClickButton : public Component, public PointerHandler {
 public:
  float requiredHoldTime = 1;
  Event<> onLongClick;
  Ref<Object> fillGo;
  Ref<Image> fillImage;
  Color green = Color::Hex(0x1cc82b);
  Color red = Color::Hex(0xc81c1c);

  void Reset();

  void OnWake() override { Reset(); }
  void OnDisable() override { Reset(); }
  void OnFrame() override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;

 private:
  bool pointerDown = false;
  float pointerDownTimer = 0;
};

/// Opens a yes/no box, and fires on yes. A press anywhere else closes the box.
class ConfirmClickButton : public Component {
 public:
  Event<> onLongClick;
  Ref<Object> goBox, btYes, btNo;

  void OnClick() { SetOpen(true); }
  void OnYes() const { onLongClick.Raise(); }
  void OnNo() { Reset(); }
  void Reset() { SetOpen(false); }

  void OnWake() override { Reset(); }
  void OnDisable() override { Reset(); }
  void OnFrame() override;

 private:
  void SetOpen(bool open);

  bool isClicking = false;
};

}  // namespace vandrel
