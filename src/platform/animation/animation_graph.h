#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace vandrel {

class Animator;

struct BlendPoint {
  float At;  ///< the value of the float at which this clip plays alone
  AnimationClip Clip;
};

/// One clip, or a blend of several that are kept in step with each other.
struct AnimationState {
  std::string Name;
  AnimationClip Clip;

  std::string BlendBy;            ///< a float; with it, `Blend` plays in place of `Clip`
  std::vector<BlendPoint> Blend;  ///< in rising order

  float Speed = 1;
  std::string SpeedBy;  ///< a float that multiplies the speed; below 0 it plays backwards
};

/// Taken when all that it names holds. The first that does wins, and one is taken in a frame.
struct AnimationTransition {
  std::string From;  ///< empty for any state, though it restarts `To` only for a trigger
  std::string To;
  std::string Trigger;  ///< is used up
  std::function<bool(const Animator&)> When;
  bool AtEnd = false;  ///< waits until the state has played through once
  float Fade = 0.15f;  ///< seconds
};

struct AnimationGraphSettings {
  std::vector<AnimationState> States;
  std::string Entry;  ///< the state that plays on activation; with none, nothing moves until Play
  std::vector<AnimationTransition> Transitions;
  /// What floats start at, and what curves are in a clip that lacks them. Otherwise 0.
  std::map<std::string, float, std::less<>> Floats;
};

/// States and transitions, checked and made ready to play. Copies share their data.
class AnimationGraph {
 public:
  /// Throws std::invalid_argument for an unknown state, or keys or blend points out of order.
  explicit AnimationGraph(const AnimationGraphSettings& settings);

 private:
  friend class Animator;
  std::shared_ptr<const struct BakedGraph> baked_;
};

}  // namespace vandrel
