#pragma once

#include <variant>
#include <vector>

#include "platform/canvas/pointer_handler.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace vandrel {

/// The presses under way, each tied to the object that it began on.
class Presses {
 public:
  /// A pointer's id, or a key.
  using Source = std::variant<int, Key>;

  /// Whether the object has a running PointerHandler.
  static bool IsListening(Object& object);

  /// An object takes one press at a time: a second finger on it does nothing.
  void Begin(Source source, Object& target, Vec2 pixel);
  void Move(Source source, Vec2 pixel);
  /// It is a click when `released_over` is the object pressed.
  void End(Source source, const Object* released_over);
  void CancelHidden();
  void CancelAll();

  /// Null when that source presses nothing.
  Object* TargetOf(Source source) const;

 private:
  struct Press {
    Source From;
    Ref<Object> Target;
    std::vector<Ref<Component>> Listeners;
    Pointer At;
  };

  static void Tell(const Press& press, void (PointerHandler::*event)(const Pointer&));
  static Object* ScrollerTakingOver(const Press& press);

  std::vector<Press> presses_;
};

}  // namespace vandrel
