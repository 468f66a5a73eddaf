#pragma once

#include <string>

#include "platform/math.h"

namespace vandrel {

/// Developer overlays: plain buttons and labels drawn over everything else, for tools that the
/// player never sees. Call them from a frame callback, every frame that they should show. Areas are
/// window pixels from the upper left corner, as such tools are laid out. Clicks come from the same
/// pointer as the game's, so a pilot or a test presses them as a person does.
class DevGui {
 public:
  /// True in the frame in which it is clicked.
  static bool Button(const std::string& label, Vec2 corner, Vec2 size);
  static void Label(const std::string& text, Vec2 corner, Vec2 size);

  /// While the pointer is over one of the last frame's buttons: a press there is not the game's.
  static bool HasPointer();
};

}  // namespace vandrel
