#pragma once

#include "player/widgets/pads.h"

namespace vandrel {

/// A lever whose rest may lie anywhere in its area: -1 and 1 are the area's edges. It keeps its
/// place through a pause, and returns to rest whenever else it is hidden.
class Lever : public TouchPad {
 public:
  Ref<Element> SliderArea;
  Ref<Object> ZeroArea;       ///< marks the rest
  Ref<Object> Pad;            ///< the knob
  float SpeedPadTarget = 10;  ///< share of the gap that the knob closes in a second

  virtual void Reset() = 0;

  void OnDisable() override;

 protected:
  Vec2 ValueAt(Vec2 point) const;
  void MoveKnob(Vec2 value);

 private:
  Vec2 knob_{0};
};

/// The aeroplane's throttle. It stays where it is left, except that reverse springs back.
class CtrlThrottle : public Lever {
 public:
  float KeyRate = 0.8f;  ///< of the lever's travel in a second

  float positionY = 0;

  /// Slides it for one frame, as a key or a trigger does; `push` is -1..1.
  void Push(float push);

  void SetPosition(Vec2 point) override { positionY = ValueAt(point).y; }
  void Reset() override;

  void OnFrame() override;

 private:
  bool pushed_back_ = false;
};

/// The helicopter's lever: y climbs and x slides sideways, one at a time. Both spring back.
class CtrlThrottleXY : public Lever {
 public:
  Vec2 position{0};

  void SetPosition(Vec2 point) override;
  void Reset() override;

  void OnFrame() override { MoveKnob(position); }
  void OnPointerUp(const Pointer&) override { Reset(); }
};

}  // namespace vandrel
