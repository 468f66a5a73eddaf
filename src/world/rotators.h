#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Swings from side to side about the heading that it starts with.
class SinRotate : public Component {
 public:
  float HzX = 1;     ///< radians of phase a second
  float DistX = 45;  ///< degrees each way

  void OnStart() override { middle_ = Owner().LocalEuler().y; }
  void OnFrame() override;

 private:
  float phase_ = 0;
  float middle_ = 0;
};

/// Spins fast about its own up axis.
class RotateY : public Component {
 public:
  void OnFrame() override { Owner().Rotate(kUp * (500 * Time::Delta())); }
};

/// Turns about its own axes, after whatever else moved it in the frame.
class rotate : public Component {
 public:
  Vec3 axis = kZero;  ///< degrees a second about each

  void OnAfterFrame() override { Owner().Rotate(axis * Time::Delta()); }
};

/// A "mill wheel", which turns about its parent's z axis.
class Muehlenrad : public Component {
 public:
  void OnFrame() override;

 private:
  float angle_ = 0;
};

class RotationWheel : public Component {
 public:
  Vec3 direction = kRight;  ///< the axis, in its own space
  float speed = 60;         ///< degrees a second

  void OnFrame() override;
};

}  // namespace vandrel
