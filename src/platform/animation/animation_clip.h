#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace vandrel {

/// Keys rise strictly in time. The motion between them is that of a Curve: smooth, without
/// overshoot, and even between just two.
template <class T>
struct KeyFrame {
  float Time;  ///< seconds
  T Value;
};

/// How one object moves. Position and rotation are on top of the pose that it was built in, so
/// figures of any build can share a clip. What has no keys stays in that pose.
struct JointMotion {
  std::string Name;  ///< of a descendant; empty for the animator's own object
  std::vector<KeyFrame<Vec3>> Position;
  std::vector<KeyFrame<Vec3>> Rotation;  ///< Euler degrees, blended as numbers: 360 is a full turn
  std::vector<KeyFrame<Vec3>> Scale;     ///< replaces the object's own
};

/// A value that the game reads with Animator::GetFloat, or that content ties to any property, such
/// as a colour or a light's strength, with Animator::OnCurve.
struct NamedCurve {
  std::string Name;
  std::vector<KeyFrame<float>> Keys;
};

/// Raises Animator::OnEvent when play passes its time, in either direction.
struct AnimationEvent {
  float Time;  ///< seconds
  std::string Name;
};

struct AnimationClip {
  float Length = 1;   ///< seconds
  bool Loop = false;  ///< else it holds its last pose
  std::vector<JointMotion> Joints;
  std::vector<NamedCurve> Curves;
  std::vector<AnimationEvent> Events;

  // How the whole figure travels, in the space that it starts in: see Animator::RootMoved.
  std::vector<KeyFrame<Vec3>> RootPosition;
  std::vector<KeyFrame<float>> RootHeading;  ///< degrees
};

}  // namespace vandrel
