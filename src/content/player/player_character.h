#pragma once

#include "content/player/characters.h"

namespace vandrel {

/// Fills the root of the player's character: its body, model, ragdoll, sounds and shadow.
void BuildPlayerCharacter(Object& root, const CharacterRow& row);

}  // namespace vandrel
