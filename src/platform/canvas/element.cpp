/*
 * Lays out rectangles relative to their parents. Place stores the anchors, FollowAnchors derives
 * size and anchor point from them and passes the change down the tree, and the offset is set last
 * because it counts from the new anchor point. The offset has no field of its own: it is the
 * object's local position less the anchor point.
 */
#include "platform/canvas/element.h"

namespace vandrel {
namespace {

/// Stretched between the anchors and then moved in by the margins.
Anchoring Stretched(Vec2 anchor_min, Vec2 anchor_max, Vec2 pivot, Vec2 size, Insets margin) {
  const Vec2 low{margin.Left, margin.Bottom};
  const Vec2 high{margin.Right, margin.Top};
  // Fill with margins of 10 left and 30 right gives an offset of -10 and a size of -40. In a
  // parent 200 wide that is 160 around 90, or 10 to 170. Where the anchors coincide, margins move
  // the element without shrinking it.
  return {anchor_min, anchor_max, pivot, low * (1.0f - pivot) - high * pivot,
          size - (low + high) * (anchor_max - anchor_min)};
}

}  // namespace

Anchoring Anchoring::At(Vec2 point, Vec2 offset, Vec2 size) {
  return {point, point, point, offset, size};
}

Anchoring Anchoring::Fill(Insets margin) {
  return Stretched(anchor::kBottomLeft, anchor::kTopRight, anchor::kCentre, {0, 0}, margin);
}

Anchoring Anchoring::AlongTop(float height, Insets margin) {
  return Stretched(anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, height}, margin);
}

Anchoring Anchoring::AlongBottom(float height, Insets margin) {
  return Stretched(anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, height}, margin);
}

void Element::Place(const Anchoring& anchoring) {
  anchor_min_ = anchoring.AnchorMin;
  anchor_max_ = anchoring.AnchorMax;
  pivot_ = anchoring.Pivot;
  extra_size_ = anchoring.Size;
  FollowAnchors();
  SetOffset(anchoring.Offset);
}

void Element::SetSize(Vec2 size) {
  // Kept as the difference from the anchored span, so the element still follows its parent
  // afterwards: 160 in a parent of 200, anchored to both sides, is stored as -40.
  const Vec2 extra = size - ParentRect().Size() * (anchor_max_ - anchor_min_);
  if (std::exchange(extra_size_, extra) != extra) FollowAnchors();
}

Vec2 Element::Offset() const { return Vec2(Owner().LocalPosition()) - anchor_point_; }

void Element::SetOffset(Vec2 offset) { Owner().SetLocalPosition({anchor_point_ + offset, 0}); }

Rect Element::ScreenRect() const {
  const Rect local = LocalRect();
  // All four corners are needed, as a turned element gets the upright box around it.
  Bounds box;
  for (const float x : {local.Min.x, local.Max.x}) {
    for (const float y : {local.Min.y, local.Max.y}) box.Add(Owner().PointToWorld({x, y, 0}));
  }
  return {box.Min, box.Max};
}

Vec2 Element::ToLocal(Vec2 pixel) const {
  return glm::inverse(glm::mat2(Owner().Matrix())) * (pixel - Vec2(Owner().Position()));
}

Rect Element::ParentRect() const {
  const Element* parent = Owner().Parent() ? Owner().Parent()->Get<Element>() : nullptr;
  // Without a parent element the anchors span nothing, so the size is just the extra size.
  return parent ? parent->LocalRect() : Rect{};
}

Vec2 Element::AnchorPoint(const Rect& parent) const {
  return parent.Min + parent.Size() * glm::mix(anchor_min_, anchor_max_, pivot_);
}

void Element::FollowAnchors() {
  const Rect parent = ParentRect();
  size_ = parent.Size() * (anchor_max_ - anchor_min_) + extra_size_;
  if (const Vec2 point = AnchorPoint(parent); point != anchor_point_) {
    // Read while anchor_point_ is still the old one, or the element would lose its offset.
    const Vec2 offset = Offset();
    anchor_point_ = point;
    SetOffset(offset);
  }
  // Children read this element's rectangle, so size_ has to be settled by now.
  for (const Object* child : Owner().Children()) {
    if (auto* element = child->Get<Element>()) element->FollowAnchors();
  }
}

}  // namespace vandrel
