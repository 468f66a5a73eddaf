#pragma once

#include "platform/input/bindings.h"

namespace vandrel {

class Object;

/// Adds what the player needs in the open world, the character aside: the chase camera, the control
/// object, the paraglider and the on-screen controls.
void AddPlayerRig(Object& scene);

/// The keyboard's and the gamepad's axes and keys.
InputBindings ControlBindings();
/// Binds the keyboard and the gamepad. Call it once Config::DEBUG is set.
void BindControls();

/// "character/Character" and, for the picker, "charmodel/Character", each followed by an id.
void AddCharacterResources();

}  // namespace vandrel
