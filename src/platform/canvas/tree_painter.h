#pragma once

#include "platform/canvas/canvas_painter.h"
#include "platform/canvas/controls.h"

namespace vandrel {

/// Draws a canvas's objects in order, handing alpha, clips and controls' looks down the tree.
class TreePainter {
 public:
  /// `hovered` and `focused` may be null.
  TreePainter(CanvasPainter& painter, const Object* hovered, const Control* focused)
      : painter_(painter), hovered_(hovered), focused_(focused) {}

  void Paint(Object& root) { Paint(root, Mat4(1), {}); }

 private:
  /// `warp` is what pressed controls above do to window pixels.
  void Paint(Object& object, Mat4 warp, Wash wash);
  Color StateTint(const Control& control) const;

  CanvasPainter& painter_;
  const Object* hovered_;
  const Control* focused_;
};

}  // namespace vandrel
