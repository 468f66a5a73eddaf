#pragma once

#include "player/widgets/pads.h"

// The controls of cars and boats.

namespace vandrel {

/// Steers towards the side of the zero mark that is pressed, building up over half a second.
class CtrlPadCarX : public TouchPad {
 public:
  Ref<Object> ZeroArea;

  float position = 0;  ///< -1..1

  void SetPosition(Vec2 point) override;
  void Reset();

  void OnFrame() override;
  void OnDisable() override { Reset(); }

 private:
  float targetPosition = 0;
};

/// Gas above the zero mark, reverse below it.
class CtrlPadCarY : public TouchPad {
 public:
  Ref<Object> ZeroArea;

  float position = 0;  ///< -1, 0 or 1

  void SetPosition(Vec2 point) override { position = Sign(point.y - ZeroArea->Position().y); }
  void Reset();

  void OnDisable() override { Reset(); }
  void OnPointerUp(const Pointer&) override { Reset(); }
};

/// Lays the pads out for the left or the right hand ("patron" is a pattern).
class CarUIPatron : public Component {
 public:
  struct Layout {
    Anchoring Gaz, Turn, Brake;
  };

  Ref<Element> Gaz, Turn;
  Ref<Element> Brake;  ///< the boost button, which a boat lacks
  Ref<CtrlPadCarX> ctrlPadX;
  Ref<CtrlPadCarY> ctrlPadY;
  Layout Left, Right;

  void SetLeftMode(bool left);
};

}  // namespace vandrel
