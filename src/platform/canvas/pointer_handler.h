#pragma once

#include "platform/math.h"

namespace vandrel {

/// One finger, the mouse, or a key that stands for a press on the middle of an element.
struct Pointer {
  Vec2 Position{0, 0};  ///< window pixels from the lower left
  Vec2 PressedAt{0, 0};
};

/// A second base for a component that wants the presses on its element.
/// Drags and the release go to where the press went, wherever the pointer is by then.
class PointerHandler {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  /// Ends every press, also one cut short because the element was hidden or began to scroll.
  virtual void OnPointerUp(const Pointer&) {}
  /// Follows OnPointerUp when the pointer was released over the element.
  virtual void OnPointerClick(const Pointer&) {}

  /// Otherwise a scroll view around the element takes the press over once it moves.
  virtual bool KeepsDrags() const { return false; }

 protected:
  ~PointerHandler() = default;
};

}  // namespace vandrel
