#pragma once

#include <optional>
#include <string>

#include "platform/canvas/element.h"
#include "platform/canvas/sprite.h"
#include "platform/text/text_layout.h"

namespace vandrel {

class CanvasPainter;

/// Something drawn in the rectangle of its object's Element.
class Visual : public Component {
 public:
  Color Tint{1, 1, 1, 1};

  virtual void Paint(CanvasPainter& painter, const Rect& area) const = 0;
};

/// The way in which an image appears as its FillAmount grows. The radial ones start at the top.
enum class FillMethod { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

class Image : public Visual {
 public:
  Sprite Source;
  FillMethod Fill = FillMethod::Rightwards;
  float FillAmount = 1;

  void Paint(CanvasPainter& painter, const Rect& area) const override;
};

/// Rich text, as TextStyle describes it. It is only laid out when it is drawn or measured.
class Label : public Visual {
 public:
  std::string Text;
  TextStyle Style;
  /// In a row it takes the width of its text, in a column the height.
  bool HugsText = false;

  /// Of the text wrapped to `width`, or on unbroken lines for 0.
  Vec2 PreferredSize(float width = 0) const;

  void Paint(CanvasPainter& painter, const Rect& area) const override;

 private:
  mutable CachedTextLayout drawn_;
  mutable CachedTextLayout measured_;
};

}  // namespace vandrel
