#pragma once

#include "content/player/controls/control_parts.h"
#include "player/widgets/input_echo.h"

namespace vandrel {

/// `text`, followed by the key that does it for a player who has keys.
DeviceWording Prompt(const std::string& text, KeyPair keys);
/// The same for the flight stick, whose keys are named when only one of them does it.
DeviceWording StickPrompt(const std::string& text, const std::string& keys = "Arrow keys");

/// A hidden speech bubble whose tail sticks out from the point `tail` of its edge, and nods that
/// way.
Object& AddHint(Object& parent, const Anchoring& where, Vec2 tail, DeviceWording wording);

/// A bubble for a control whose place is `control`, on the side towards the middle of the screen.
Object& AddHintBeside(Object& parent, const Anchoring& control, DeviceWording wording,
                      float width = 190);

/// A hidden hint about no control in particular, high in the middle of the view.
Object& AddNotice(Object& parent, const std::string& icon, const std::string& text);

}  // namespace vandrel
