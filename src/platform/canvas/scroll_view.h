#pragma once

#include "platform/canvas/element.h"
#include "platform/canvas/pointer_handler.h"

namespace vandrel {

enum class ScrollAxis { Horizontal, Vertical };

/// A window on a larger child, which the player drags, flings or wheels along one direction.
class ScrollView : public Component, public PointerHandler {
 public:
  ScrollAxis Along = ScrollAxis::Vertical;
  Ref<Element> Content;
  Ref<Element> Thumb;  ///< optional: spans the visible share of its parent; hidden when all fits

  /// Design units by which the content has left its start, the top or the left.
  float Scrolled() const;
  void ScrollTo(float distance);
  /// Scrolls no further than it takes to show all of `element`.
  void Reveal(const Element& element);

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { held_ = false; }
  bool KeepsDrags() const override { return true; }
  void OnAfterFrame() override;
  void OnDisable() override { speed_ = 0; }

 private:
  /// The share of a vector in the view's space that leads towards the end of the content.
  float Forward(Vec2 vector) const {
    return Along == ScrollAxis::Horizontal ? vector.x : -vector.y;
  }
  float Length(const Element& element) const;
  void PlaceThumb();

  bool held_ = false;
  float grip_ = 0;     ///< where along the view the pointer last was
  float dragged_ = 0;  ///< in this frame
  float speed_ = 0;    ///< design units a second
};

}  // namespace vandrel
