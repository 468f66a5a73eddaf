/*
 * Turns gestures into input events, posting each one and then running a frame, so that a press and
 * its release are never seen in the same frame; a click or a tap takes two.
 */
#pragma once

#include "platform/canvas.h"
#include "platform/input.h"

namespace vandrel {

/// Acts as a player does. Every gesture lets the frames pass that it takes.
class Hands {
 public:
  explicit Hands(Runtime& runtime) : runtime_(runtime) {}

  // The object must carry an Element, and its layout must be up to date for the point to be right.
  static Vec2 MiddleOf(const Object& object) {
    return object.Get<Element>()->ScreenRect().Center();
  }

  void Do(InputEvent event) {
    Input::Post(std::move(event));
    runtime_.Frame();
  }

  void Down(Vec2 pixel, int id = kMousePointer) { Do(PointerEvent{PointerPhase::Down, pixel, id}); }
  void Move(Vec2 pixel, int id = kMousePointer) { Do(PointerEvent{PointerPhase::Move, pixel, id}); }
  void Up(Vec2 pixel, int id = kMousePointer) { Do(PointerEvent{PointerPhase::Up, pixel, id}); }

  void Click(Vec2 pixel) {
    Down(pixel);
    Up(pixel);
  }
  void Click(const Component& control) { Click(MiddleOf(control.Owner())); }

  void Tap(Key key) {
    Do(KeyEvent{key, true});
    Do(KeyEvent{key, false});
  }

 private:
  Runtime& runtime_;
};

}  // namespace vandrel
