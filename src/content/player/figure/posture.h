#pragma once

#include <functional>

#include "content/player/figure/skeleton.h"
#include "platform/animation.h"

namespace vandrel {

/// A whole figure at one moment. Angles are Euler degrees, and the limbs are given as they would be
/// on the right: on the left they are mirrored.
struct Posture {
  /// The knee bends to put the ankle where it is asked for, as far as the leg reaches.
  struct Leg {
    Vec3 Ankle{skeleton::kHipHalfWidth + 0.02f, skeleton::kAnkleHeight,
               0};  ///< in the figure's space
    float ToesDown = 0;
  };
  struct Arm {
    float Forward = 0;
    float Outward = 11;
    float Elbow = 12;
    float Inward = 0;  ///< swings the whole arm about the vertical
  };

  Vec3 Hips{0, skeleton::kHipHeight - 0.004f, 0};
  Vec3 HipsTurn = kZero, ChestTurn = kZero, HeadTurn = kZero;
  std::array<Leg, 2> Legs;  ///< left and right
  std::array<Arm, 2> Arms;
};

/// Part of the way from one to the other.
Posture Lerp(const Posture& from, const Posture& to, float t);

/// Samples `posture_at`, which takes 0 to 1 through the clip.
AnimationClip Record(float seconds, bool loop, const std::function<Posture(float)>& posture_at);

}  // namespace vandrel
