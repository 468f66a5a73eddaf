/*
 * Moves the content element along one axis and keeps it within its range. The position isn't
 * stored but read back from the content's place, so outside changes to it are picked up. Drags
 * move the content at once and add up in dragged_; after each frame that sum becomes a speed,
 * which carries the content on once the pointer is up. Forward turns both axes into one number
 * that grows towards the end of the content, so the rest needs few cases.
 */
#include "platform/canvas/scroll_view.h"

namespace vandrel {
namespace {

constexpr float kGlideDecay = 4;     ///< a second
constexpr float kGripResponse = 20;  ///< a second: how fast a fling's speed follows the finger
constexpr float kRestSpeed = 5;
/// Leaves room for a focus ring, and shows that the list goes on.
constexpr float kRevealMargin = 24;

Vec2 TopLeft(const Rect& rect) { return {rect.Min.x, rect.Max.y}; }

const Element& ViewOf(const ScrollView& view) { return view.Owner().Need<Element>(); }

}  // namespace

float ScrollView::Scrolled() const {
  const Vec2 content = Vec2(Content->Owner().LocalPosition()) + TopLeft(Content->LocalRect());
  return Forward(TopLeft(ViewOf(*this).LocalRect()) - content);
}

void ScrollView::ScrollTo(float distance) {
  // Content shorter than the view has a range of 0 and stays at its start.
  const float range = std::max(Length(*Content) - Length(ViewOf(*this)), 0.0f);
  const float change = Clamp(distance, 0, range) - Scrolled();
  // Scrolling onwards moves the content the other way: left, or up.
  const Vec2 back = Along == ScrollAxis::Horizontal ? Vec2(-1, 0) : Vec2(0, 1);
  if (std::abs(change) > 1e-3f) Content->SetOffset(Content->Offset() + back * change);
}

void ScrollView::Reveal(const Element& element) {
  const Element& view = ViewOf(*this);
  const Vec2 corner = view.ToLocal(TopLeft(element.ScreenRect()));
  const float start = Scrolled() + Forward(corner - TopLeft(view.LocalRect()));
  const float least = start + Length(element) + kRevealMargin - Length(view);
  // A fling still running would carry the element out of sight again.
  speed_ = 0;
  // For an element 100 long that starts at 500, in a view of 300, the scroll is brought between
  // 324 and 476, and left alone if already there. When the element is too long for both bounds,
  // the start wins.
  ScrollTo(std::min(std::max(Scrolled(), least), start - kRevealMargin));
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
  held_ = true;
  speed_ = 0;
  grip_ = Forward(ViewOf(*this).ToLocal(pointer.Position));
}

void ScrollView::OnDrag(const Pointer& pointer) {
  const float grip = Forward(ViewOf(*this).ToLocal(pointer.Position));
  // Old minus new: a finger moving up or left pulls the content onwards.
  const float pulled = std::exchange(grip_, grip) - grip;
  dragged_ += pulled;
  ScrollTo(Scrolled() + pulled);
}

void ScrollView::OnAfterFrame() {
  const float seconds = Time::RealDelta();
  float glide = 0;
  // A frame that took no time goes to the other branch, which keeps the speed and avoids dividing
  // by zero.
  if (held_ && seconds > 0) {
    speed_ = Lerp(speed_, dragged_ / seconds, kGripResponse * seconds);
  } else {
    speed_ = std::abs(speed_) < kRestSpeed ? 0 : speed_ * std::exp(-kGlideDecay * seconds);
    glide = speed_ * seconds;
  }
  dragged_ = 0;
  // Also at rest: the content may have shrunk, or the view grown.
  ScrollTo(Scrolled() + glide);
  if (Thumb) PlaceThumb();
}

float ScrollView::Length(const Element& element) const { return std::abs(Forward(element.Size())); }

void ScrollView::PlaceThumb() {
  const float whole = Length(*Content);
  const float visible = Length(ViewOf(*this));
  Thumb->Owner().SetActive(whole > visible);
  if (whole <= visible) return;

  const float from = Scrolled() / whole;
  // Scrolled by 500 in content of 1000 with 250 visible, the thumb spans 0.5 to 0.75 from the
  // start; a vertical one flips that to 0.25 to 0.5, as anchors count from the bottom.
  const float to = from + visible / whole;
  Thumb->Place(Along == ScrollAxis::Horizontal ? Anchoring{{from, 0}, {to, 1}}
                                               : Anchoring{{0, 1 - to}, {1, 1 - from}});
}

}  // namespace vandrel
