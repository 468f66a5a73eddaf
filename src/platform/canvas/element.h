#pragma once

#include "platform/math.h"
#include "platform/scene.h"

namespace vandrel {

struct Insets {
  float Left = 0;
  float Bottom = 0;
  float Right = 0;
  float Top = 0;

  static constexpr Insets All(float each) { return {each, each, each, each}; }
  static constexpr Insets Sides(float across, float up) { return {across, up, across, up}; }
};

/// Points of a rectangle, as shares of its size.
namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where an element stands in its parent, in design units.
struct Anchoring {
  /// Corners of the part of the parent that the element follows; the same point for a fixed size.
  Vec2 AnchorMin = anchor::kCentre;
  Vec2 AnchorMax = anchor::kCentre;
  Vec2 Pivot = anchor::kCentre;  ///< the point of the element that is its position
  Vec2 Offset{0, 0};             ///< of the pivot from its anchor
  Vec2 Size{0, 0};               ///< added to the span of the anchors

  /// Puts `point` of the element at the same point of the parent, moved by `offset`.
  static Anchoring At(Vec2 point, Vec2 offset, Vec2 size);
  static Anchoring Centred(Vec2 size) { return {.Size = size}; }
  static Anchoring Fill(Insets margin = {});
  /// Strips across the parent's whole width, `margin` in from its edges.
  static Anchoring AlongTop(float height, Insets margin = {});
  static Anchoring AlongBottom(float height, Insets margin = {});
};

/// The rectangle of an object on a canvas.
///
/// Its pivot is the object's position, so the object is moved, turned and scaled like any other;
/// when the parent changes size, it keeps its distance from its anchors.
class Element : public Component {
 public:
  float Alpha = 1;             ///< multiplies everything drawn at and below it
  bool BlocksPointer = false;  ///< an element with a PointerHandler takes presses without this
  bool ClipsChildren = false;
  float ClipRadius = 0;  ///< of the clip's corners; half the side makes a round window
  bool IgnoresLayout = false;
  float Grow = 0;  ///< its share of the spare room in a row or column, in place of its own length

  void Place(const Anchoring& anchoring);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);

  /// In the object's own space, around its pivot.
  Rect LocalRect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
  /// The upright box around it, in window pixels.
  Rect ScreenRect() const;
  /// Where a window pixel lies in the object's own space. Not finite when it is seen edge-on.
  Vec2 ToLocal(Vec2 pixel) const;

  void OnEnable() override { FollowAnchors(); }
  void OnReparented(const Object&) override { anchor_point_ = AnchorPoint(ParentRect()); }

 private:
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void FollowAnchors();

  Vec2 anchor_min_ = anchor::kCentre;
  Vec2 anchor_max_ = anchor::kCentre;
  Vec2 pivot_ = anchor::kCentre;
  Vec2 extra_size_{0, 0};
  Vec2 size_{0, 0};
  Vec2 anchor_point_{0, 0};  ///< in the parent's space, as last followed
};

}  // namespace vandrel
