#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/input/bindings.h"
#include "platform/input/input_event.h"
#include "platform/input/keys.h"
#include "platform/math.h"

namespace vandrel {

enum class InputDevice { Keyboard, Mouse, Touch, Gamepad };

/// One line of text that the player is asked to type.
struct TextEntry {
  enum class State { Open, Done, Cancelled };

  std::string Placeholder;
  bool Masked = false;
  std::string Text;  ///< UTF-8
  State Status = State::Open;
};

/// What the player's hands are doing in this frame.
///
/// Everything arrives through Post and takes effect at the start of the next frame, so a window, a
/// pilot and a test are all the same to the game. Positions are window pixels from the lower left.
class Input {
 public:
  static void Post(InputEvent event);
  static void Bind(InputBindings bindings);

  /// -1..1, or this frame's travel for an axis bound to the pointer. 0 for an unbound name.
  static float Axis(std::string_view name);

  static bool Held(Key key);
  static bool Pressed(Key key);   ///< went down in this frame
  static bool Released(Key key);  ///< went up in this frame
  static bool BackPressed();
  /// Any key, pad button, pointer button or finger.
  static bool AnythingHeld();

  /// The primary button stands for the first finger too.
  static bool PointerHeld(PointerButton button = PointerButton::Primary);
  static bool PointerPressed(PointerButton button = PointerButton::Primary);
  static bool PointerReleased(PointerButton button = PointerButton::Primary);
  static Vec2 PointerPosition();

  /// In units of gravity along the device's own axes.
  static Vec3 Acceleration();
  static bool HasAccelerometer();
  static bool HasGamepad();
  static InputDevice LastDevice();

  /// Takes the keyboard until Enter or a back key ends the entry, or its caller lets go of it.
  static std::shared_ptr<const TextEntry> OpenTextEntry(TextEntry entry);
  /// Null unless an entry is open.
  static std::shared_ptr<const TextEntry> CurrentTextEntry();

  /// This frame's key, pointer and wheel events in order, without repeats. A stick or trigger
  /// pushed far enough appears here as its key.
  static std::span<const InputEvent> Events();
  /// Hides a press that has been acted on from Pressed and BackPressed.
  static void Consume(Key key);
};

}  // namespace vandrel
