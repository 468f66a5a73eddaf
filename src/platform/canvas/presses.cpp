/*
 * Follows each press from its beginning to its release and passes its events to the listeners that
 * were running on the target when it began. A source has at most one press, and so has an object.
 * Begin ends the source's earlier press, Move may hand the press over to a scroll view around the
 * target, and each way of cancelling goes through End, so that the listeners still get their
 * OnPointerUp. Listeners may call back into this class or destroy things, which is why presses are
 * copied and references tested before use.
 */
#include "platform/canvas/presses.h"

#include <algorithm>

#include "platform/canvas/controls.h"
#include "platform/canvas/scroll_view.h"

namespace vandrel {
namespace {

/// Design units that a finger may slip before a press on a list's item becomes a scroll.
constexpr float kSlip = 10;

PointerHandler* AsHandler(Component* component) { return dynamic_cast<PointerHandler*>(component); }

std::vector<Ref<Component>> ListenersOn(Object& object) {
  std::vector<Ref<Component>> listeners;
  object.Notify([&](Component& each) {
    if (each.IsRunning() && AsHandler(&each)) listeners.emplace_back(each);
  });
  return listeners;
}

bool IsInteractable(const Object& object) {
  const Control* control = object.Get<Control>();
  return object.IsActive() && (!control || control->Interactable);
}

}  // namespace

bool Presses::IsListening(Object& object) { return !ListenersOn(object).empty(); }

void Presses::Begin(Source source, Object& target, Vec2 pixel) {
  End(source, nullptr);
  if (std::ranges::any_of(presses_, [&](const Press& any) { return any.Target == &target; }))
    return;

  Press press{source, target, {}, {pixel, pixel}};
  // A target that isn't interactable still holds the press, but with no listeners, so nothing on
  // it reacts even if it becomes interactable meanwhile.
  if (IsInteractable(target)) press.Listeners = ListenersOn(target);
  presses_.push_back(press);
  // Tells from the local copy, as a listener may change presses_.
  Tell(press, &PointerHandler::OnPointerDown);
}

void Presses::Move(Source source, Vec2 pixel) {
  const auto press = std::ranges::find(presses_, source, &Press::From);
  if (press == presses_.end() || press->At.Position == pixel) return;
  press->At.Position = pixel;
  if (!press->Target || !press->Target->IsActive()) return;

  // Begin ends the item's press without a click and starts one on the scroller from the first
  // position; the repeated Move then delivers the whole slip as one drag. It can't be taken over
  // again, since a scroll view keeps its drags. If another source already presses the scroller,
  // Begin adds nothing and Move finds no press.
  if (Object* scroller = ScrollerTakingOver(*press)) {
    Begin(source, *scroller, press->At.PressedAt);
    Move(source, pixel);
  } else {
    Tell(*press, &PointerHandler::OnDrag);
  }
}

void Presses::End(Source source, const Object* released_over) {
  const auto found = std::ranges::find(presses_, source, &Press::From);
  if (found == presses_.end()) return;
  // Taken out before any listener hears of it, so that a call back from one finds the press
  // already over.
  const Press press = std::move(*found);
  presses_.erase(found);

  // Decided before OnPointerUp, whose listeners may hide or disable the object.
  const bool clicked =
      released_over && press.Target == released_over && IsInteractable(*released_over);
  Tell(press, &PointerHandler::OnPointerUp);
  if (clicked) Tell(press, &PointerHandler::OnPointerClick);
}

void Presses::CancelHidden() {
  // Walks a copy, because End erases from presses_.
  for (const Press& press : std::vector(presses_)) {
    if (!press.Target || !press.Target->IsActive()) End(press.From, nullptr);
  }
}

void Presses::CancelAll() {
  while (!presses_.empty()) End(presses_.front().From, nullptr);
}

Object* Presses::TargetOf(Source source) const {
  const auto press = std::ranges::find(presses_, source, &Press::From);
  return press == presses_.end() ? nullptr : press->Target.Get();
}

void Presses::Tell(const Press& press, void (PointerHandler::*event)(const Pointer&)) {
  for (const Ref<Component>& listener : press.Listeners) {
    if (listener) Guarded(*listener, [&] { (AsHandler(listener.Get())->*event)(press.At); });
  }
}

Object* Presses::ScrollerTakingOver(const Press& press) {
  for (const Ref<Component>& listener : press.Listeners) {
    if (listener && AsHandler(listener.Get())->KeepsDrags()) return nullptr;
  }
  const ScrollView* view = press.Target->GetAbove<ScrollView>();
  if (!view || !view->IsRunning() || press.Target == &view->Owner()) return nullptr;
  // Divided by the view's scale to turn pixels into design units: at a scale of 2, a slip of 30
  // pixels is 15 units and passes the limit.
  const float slip = Distance(press.At.Position, press.At.PressedAt) / view->Owner().Scale().x;
  return slip > kSlip ? &view->Owner() : nullptr;
}

}  // namespace vandrel
