#pragma once

#include "platform/scene.h"

namespace vandrel {

/// What the scenes outside the open world have in common: the start-up, toasts, a fine sky and a
/// camera, which is what it returns.
Object& AddStage(Object& scene, const Pose& view, float field_of_view);

}  // namespace vandrel
