#pragma once

#include "platform/animation.h"

namespace vandrel {

/// Two strides on the spot, in which a planted foot moves back at exactly `speed` m/s. It is a walk
/// up to about 2 m/s and a run beyond. All speeds are in step with each other, so they blend.
AnimationClip Gait(float speed);

}  // namespace vandrel
