#pragma once

#include <vector>

#include "platform/canvas/element.h"

namespace vandrel {

enum class Flow { Row, Column, Grid };

/// Lines up the active children of its object, from the left and from the top: when it is shown,
/// and after each frame.
class Layout : public Component {
 public:
  Flow Kind = Flow::Column;
  float Gap = 0;
  Insets Padding;
  Vec2 Align = anchor::kCentre;  ///< where spare room leaves the children
  bool Stretches = false;        ///< children take a row's full height or a column's full width
  bool HugsChildren = false;     ///< a row takes their width, a column or a grid their height
  Vec2 Cell{100, 100};           ///< of a grid, which has as many columns as fit

  /// For code that needs the children's places before the frame ends.
  void Arrange();

  void OnEnable() override { Arrange(); }
  void OnAfterFrame() override { Arrange(); }

 private:
  void ArrangeLine(const std::vector<Element*>& children, int axis);
  void ArrangeGrid(const std::vector<Element*>& children);
  Rect Inner() const;
  void Hug(int axis, float length);
};

}  // namespace vandrel
