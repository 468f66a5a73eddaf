#pragma once

#include "platform/scene.h"

namespace vandrel {

/// A mission's marker: it faces the chase camera and grows with its distance from it, so that it
/// keeps one size on the screen between its least and greatest scale.
class BillBoard : public Component {
 public:
  Vec2 ClampSize{1, 100};  ///< its least and greatest scale

  void OnFrame() override;
};

/// A target's marker: it faces the chase camera and grows with the driven vehicle's distance.
class BillBoardTarget : public Component {
 public:
  Vec2 ClampSize{1, 100};  ///< its least and greatest scale
  float DistanceRatio = 0.01f;

  void OnFrame() override;
};

/// Yaws against its bearing from the middle of the main camera's view.
class BillBoardY : public Component {
 public:
  float OffsetY = 0;  ///< degrees

  void OnFrame() override;
};

/// Faces the way that the main camera faces.
class BillboardLook : public Component {
 public:
  void OnFrame() override;
};

}  // namespace vandrel
