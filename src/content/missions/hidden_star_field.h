#pragma once

#include "platform/scene.h"

namespace vandrel {

class StarsMain;

/// The stars of assets/hidden_stars.json.
StarsMain& AddHiddenStars(Object& parent);

/// Makes the object a spinning, glowing star of that many metres across, with a trigger of `reach`.
void MakeStar(Object& object, float size, float reach);

/// Sparks for a star that is taken. At scale 1 they fill some ten metres.
Template StarBurst();

}  // namespace vandrel
