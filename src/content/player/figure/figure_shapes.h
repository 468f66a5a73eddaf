#pragma once

#include "content/player/figure/outfit.h"
#include "platform/geometry.h"

namespace vandrel {

// The parts of a figure, each modelled around the joint that it turns on. A limb serves both sides.

Mesh HeadShape(const Outfit& outfit);
Mesh ChestShape(const Outfit& outfit);
Mesh HipsShape(const Outfit& outfit);
Mesh ArmShape(const Outfit& outfit);
Mesh ForearmShape(const Outfit& outfit);
Mesh ThighShape(const Outfit& outfit);
Mesh ShinShape(const Outfit& outfit);
Mesh FootShape(const Outfit& outfit);

}  // namespace vandrel
