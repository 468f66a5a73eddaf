#pragma once

#include "platform/scene.h"

namespace vandrel {

/// What the scenes outside the open world have in common: the start-up, toasts, a fine sky high
/// over the sea, and a camera, which is what it returns. The clouds pass to the right at `wind`
/// m/s.
Object& AddStage(Object& scene, const Pose& view, float field_of_view, float wind);

}  // namespace vandrel
