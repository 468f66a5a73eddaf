/*
 * Hands each frame's input to the shown canvases and paints them. Dispatch refits canvases, drops
 * stale presses and repeats a held arrow before it takes the events in order. Pointers and the
 * wheel act on the topmost object that a hit test finds. Keys try the top modal's focus, then the
 * shortcuts, then the arrows. Pointer and key presses both go through Presses, under the pointer's
 * id or the key, and the release must name the same one.
 */
#include "platform/canvas/canvas_system.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/canvas/focus.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/tree_painter.h"
#include "platform/dev_gui.h"
#include "platform/render.h"

namespace vandrel {
namespace {

constexpr float kFirstRepeat = 0.4f;
constexpr float kNextRepeat = 0.12f;
constexpr float kScrollPerNotch = 90;
/// Beyond this the atlas is mostly sizes that resizing and animation left behind.
constexpr size_t kMostGlyphPages = 8;

Object* HitTest(Object& object, Vec2 pixel) {
  const Element* element = object.IsActive() ? object.Get<Element>() : nullptr;
  if (!element) return nullptr;
  // A child may stick out of its parent, so a miss here ends the search only where children are
  // clipped. An object without an Element hides everything below it from the pointer.
  const bool inside = element->LocalRect().Contains(element->ToLocal(pixel));
  if (!inside && element->ClipsChildren) return nullptr;

  const std::vector<Object*>& children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {  // the topmost first
    if (Object* hit = HitTest(**child, pixel)) return hit;
  }
  // Null lets the search go on to whatever lies beneath, so a plain decoration does not swallow
  // presses.
  return inside && (element->BlocksPointer || Presses::IsListening(object)) ? &object : nullptr;
}

bool Answers(const Shortcut& shortcut, Key key) {
  const Control* control = shortcut.Owner().Get<Control>();
  return std::ranges::count(shortcut.Keys, key) > 0 && (!control || control->Interactable);
}

}  // namespace

CanvasSystem::CanvasSystem() {
  // The input's own system must exist first, so that it takes its turn ahead of this one.
  Input::Events();
}

Object* CanvasSystem::Selected() const {
  return selected_ && selected_->IsActive() ? selected_.Get() : nullptr;
}

Control* CanvasSystem::Focus() const {
  const Modal* modal = FindKeyTargets().Top;
  return modal ? modal->Focus() : nullptr;
}

Object* CanvasSystem::ObjectAt(Vec2 pixel) const {
  const std::vector<Object*> roots = ShownRoots();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (Object* hit = HitTest(**root, pixel)) return hit;
  }
  return nullptr;
}

void CanvasSystem::Dispatch() {
  // Before any event, so that hit tests use this frame's layout.
  FollowWindow();
  presses_.CancelHidden();
  RepeatArrow();
  for (const InputEvent& event : Input::Events()) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
      // A developer overlay's button lies over the game's screens.
      if (pointer->Phase == PointerPhase::Down && DevGui::HasPointer()) continue;
      Handle(*pointer);
    }
    if (const auto* key = std::get_if<KeyEvent>(&event)) Handle(*key);
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) Handle(*wheel);
    if (std::holds_alternative<ReleaseAllEvent>(event)) presses_.CancelAll();
  }
}

void CanvasSystem::DrawOverlay() {
  if (!Graphics::Get().Draws()) return;
  // Dropped before painting starts, so that no quad of this frame refers to a page that has gone.
  // What is still needed is rasterised again.
  if (glyphs_.Pages().size() > kMostGlyphPages) glyphs_ = GlyphAtlas(TextureFilter::Linear);

  const bool shows_focus = !points_with_mouse_ && Input::LastDevice() != InputDevice::Touch;
  focus_drawn_ = shows_focus ? Focus() : nullptr;
  list_.Clear();
  CanvasPainter painter(list_, glyphs_);
  TreePainter tree(painter, points_with_mouse_ ? ObjectAt(Input::PointerPosition()) : nullptr,
                   focus_drawn_.Get());
  for (Object* root : ShownRoots()) tree.Paint(*root);
  Graphics::Get().Draw(list_);
}

std::vector<Object*> CanvasSystem::ShownRoots() const {
  std::vector<Object*> roots;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas && canvas->IsRunning()) roots.push_back(&canvas->Owner());
  }
  // Stable, so that among equal SortOrders the canvas added later lies on top.
  std::ranges::stable_sort(roots, {}, [](Object* root) { return root->Need<Canvas>().SortOrder; });
  return roots;
}

CanvasSystem::KeyTargets CanvasSystem::FindKeyTargets() const {
  KeyTargets targets;
  for (const Object* root : ShownRoots()) {
    for (Component* component : root->GetAllBelow<Component>(Object::Search::Active)) {
      if (!component->IsRunning()) continue;
      if (auto* shortcut = dynamic_cast<Shortcut*>(component))
        targets.Shortcuts.push_back(shortcut);
      if (auto* modal = dynamic_cast<Modal*>(component)) {
        targets.Top = modal;
        // Whatever was collected before this modal is cut off by it. Shortcuts on its own object
        // stay, as they may come before it in the walk.
        std::erase_if(targets.Shortcuts,
                      [modal](Shortcut* lower) { return &lower->Owner() != &modal->Owner(); });
      }
    }
  }
  return targets;
}

void CanvasSystem::FollowWindow() {
  std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
  const Vec2 window = Application::Get().ScreenSize;
  // By index, as whoever hears of the new size may make another canvas.
  for (size_t i = 0; i < canvases_.size(); ++i) {
    if (canvases_[i] && canvases_[i]->fitted_window_ != window) canvases_[i]->FitWindow();
  }
}

void CanvasSystem::Handle(const PointerEvent& event) {
  // Set before the button is looked at, so any mouse event hides the focus ring and any touch ends
  // hovering.
  points_with_mouse_ = event.Id == kMousePointer;
  if (event.Button != PointerButton::Primary) return;

  // Moved first, so that a release further on is seen at its final position before the press ends.
  presses_.Move(event.Id, event.Position);
  if (event.Phase == PointerPhase::Up) presses_.End(event.Id, ObjectAt(event.Position));
  if (event.Phase != PointerPhase::Down) return;

  selected_ = ObjectAt(event.Position);
  if (!selected_) return;
  Control* control = selected_->Get<Control>();
  // Pressing a control also gives it the focus, so the arrows go on from there.
  if (Modal* modal = selected_->GetAbove<Modal>(); modal && control) modal->SetFocus(*control);
  presses_.Begin(event.Id, *selected_, event.Position);
}

void CanvasSystem::Handle(const KeyEvent& event) {
  const Key key = event.Which;
  // A key cannot slide off its target as a pointer can, so it is released over the object it was
  // pressed on.
  if (!event.Down) return presses_.End(key, presses_.TargetOf(key));
  points_with_mouse_ = false;

  const KeyTargets targets = FindKeyTargets();
  Control* focus = targets.Top ? targets.Top->Focus() : nullptr;
  // The focus comes before the shortcuts: one that lists Enter answers only while nothing has the
  // focus.
  if (focus && (key == Key::Enter || key == Key::PadA)) return PressByKey(key, focus->Owner());

  const std::vector<Shortcut*>& shortcuts = targets.Shortcuts;
  // Backwards, so that the shortcut found last, on the highest canvas, wins. The first to answer
  // uses up the key, and an arrow taken here does not move the focus.
  for (auto shortcut = shortcuts.rbegin(); shortcut != shortcuts.rend(); ++shortcut) {
    if (Answers(**shortcut, key)) return PressByKey(key, (*shortcut)->Owner());
  }
  if (const auto direction = ArrowOf(key); direction && targets.Top) {
    Input::Consume(key);
    held_arrow_ = {key, targets.Top, kFirstRepeat};
    PressArrow(*targets.Top, *direction);
  }
}

void CanvasSystem::Handle(const WheelEvent& event) {
  const Object* under = ObjectAt(Input::PointerPosition());
  if (ScrollView* view = under ? under->GetAbove<ScrollView>() : nullptr) {
    // Two notches take 180 off the scrolled distance, and negative ones add to it.
    view->ScrollTo(view->Scrolled() - event.Notches * kScrollPerNotch);
  }
}

void CanvasSystem::PressByKey(Key key, Object& target) {
  // Comes before the slider's early return, so the key is used up and the slider selected even
  // though no press begins.
  Input::Consume(key);
  selected_ = target;
  // A slider would jump to its middle.
  if (target.Get<Slider>()) return;
  presses_.Begin(key, target, target.Need<Element>().ScreenRect().Center());
}

void CanvasSystem::RepeatArrow() {
  if (held_arrow_ && !Input::Held(held_arrow_->Which)) held_arrow_.reset();
  if (!held_arrow_) return;
  held_arrow_->UntilRepeat -= Time::RealDelta();
  if (held_arrow_->UntilRepeat > 0) return;
  // Set afresh rather than added to, so that one long frame gives one repeat and not a burst.
  held_arrow_->UntilRepeat = kNextRepeat;
  // The repeat belongs to the modal in which the arrow was pressed: one that opens on top
  // meanwhile does not receive it.
  if (Modal* top = FindKeyTargets().Top; top && held_arrow_->In == top) {
    PressArrow(*top, *ArrowOf(held_arrow_->Which));
  }
}

}  // namespace vandrel
