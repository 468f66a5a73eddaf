/*
 * Picks the control of a modal that has the focus, and decides where an arrow takes it. The arrow
 * is offered first to the focused control; if that declines, the focusable controls below the
 * modal are priced by their screen boxes, and the cheapest gets the focus and is scrolled into
 * view. With no such control, the arrow scrolls the views that hold no controls. The stored focus
 * is checked at each query, so a control that stops running or being interactable loses it without
 * having to report that.
 */
#include "platform/canvas/focus.h"

#include "platform/canvas/scroll_view.h"

namespace vandrel {
namespace {

/// A control straight ahead wins over a nearer one off to the side.
constexpr float kSidewaysCost = 3;
/// Among controls that are equally far, the best lined up wins.
constexpr float kOffCentreCost = 0.05f;
/// A list is walked to its end before the focus leaves it.
constexpr float kLeavingListCost = 1e5f;
constexpr float kArrowScroll = 80;

bool CanFocus(const Control* control) {
  return control && control->IsRunning() && control->Interactable && control->Focusable;
}

Rect ScreenRectOf(const Component& component) {
  return component.Owner().Need<Element>().ScreenRect();
}

/// Infinite for a control that does not lie that way.
float MoveCost(const Control& from, const Control& to, Vec2 direction) {
  const Rect here = ScreenRectOf(from);
  const Rect there = ScreenRectOf(to);
  const Vec2 along = glm::abs(direction);
  const Vec2 across = 1.0f - along;
  const Vec2 between = there.Center() - here.Center();
  // The centre must be further off than half the larger box: of two controls 100 wide, one whose
  // centre is 40 to the right doesn't count as lying to the right. This also rules out `from`
  // itself, at distance 0.
  if (Dot(between, direction) <= Dot(glm::max(here.Size(), there.Size()), along) / 2)
    return kInfinity;

  // The empty space between the boxes, 0 where they overlap. For two boxes of 100 by 40 with
  // centres 130 across and 50 up, it is (30, 10), and a move to the right costs 30 + 10 * 3 + 50 *
  // 0.05 = 62.5.
  const Vec2 gap = glm::max(glm::abs(between) - (here.Size() + there.Size()) / 2.0f, 0.0f);
  const float cost = Dot(gap, along) + Dot(gap, across) * kSidewaysCost +
                     Dot(glm::abs(between), across) * kOffCentreCost;

  const ScrollView* own_list = from.Owner().GetAbove<ScrollView>();
  const ScrollView* list = to.Owner().GetAbove<ScrollView>();
  if (list == own_list) return cost;
  // Coming from outside the list, items scrolled out of its box don't count; within one list they
  // do, and Reveal brings them in.
  if (list && !ScreenRectOf(*list).Contains(there.Center())) return kInfinity;
  return own_list ? cost + kLeavingListCost : cost;
}

Control* Neighbour(const Modal& modal, const Control& from, Vec2 direction) {
  Control* nearest = nullptr;
  float least = kInfinity;
  for (Control* other : modal.Owner().GetAllBelow<Control>(Object::Search::Active)) {
    if (!CanFocus(other)) continue;
    if (const float cost = MoveCost(from, *other, direction); cost < least) {
      least = cost;
      nearest = other;
    }
  }
  return nearest;
}

}  // namespace

Control* Modal::Focus() const {
  // An unusable focus is passed over but not cleared, so it returns when its control is usable
  // again.
  for (Control* chosen : {focus_.Get(), FirstFocus.Get()}) {
    if (CanFocus(chosen)) return chosen;
  }
  for (Control* control : Owner().GetAllBelow<Control>(Object::Search::Active)) {
    if (CanFocus(control)) return control;
  }
  return nullptr;
}

std::optional<Vec2> ArrowOf(Key key) {
  if (key == Key::Left || key == Key::PadLeft || key == Key::PadStickLeft) return Vec2(-1, 0);
  if (key == Key::Right || key == Key::PadRight || key == Key::PadStickRight) return Vec2(1, 0);
  if (key == Key::Down || key == Key::PadDown || key == Key::PadStickDown) return Vec2(0, -1);
  if (key == Key::Up || key == Key::PadUp || key == Key::PadStickUp) return Vec2(0, 1);
  return std::nullopt;
}

void PressArrow(Modal& modal, Vec2 direction) {
  Control* focus = modal.Focus();
  if (focus && focus->OnArrow(direction)) return;

  if (Control* next = focus ? Neighbour(modal, *focus, direction) : nullptr) {
    modal.SetFocus(*next);
    if (auto* list = next->Owner().GetAbove<ScrollView>())
      list->Reveal(next->Owner().Need<Element>());
    return;
  }
  for (ScrollView* view : modal.Owner().GetAllBelow<ScrollView>(Object::Search::Active)) {
    // Down has y = -1 and so adds to the distance scrolled.
    if (!view->Owner().GetBelow<Control>())
      view->ScrollTo(view->Scrolled() - direction.y * kArrowScroll);
  }
}

}  // namespace vandrel
