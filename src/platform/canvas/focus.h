#pragma once

#include <optional>

#include "platform/canvas/keyboard_access.h"

namespace vandrel {

/// The way in which a key moves the focus, if it does.
std::optional<Vec2> ArrowOf(Key key);

/// Gives the arrow to the focused control, or else moves the focus to the nearest one that way, or
/// else scrolls the modal's text.
void PressArrow(Modal& modal, Vec2 direction);

}  // namespace vandrel
