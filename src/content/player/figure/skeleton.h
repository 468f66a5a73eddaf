#pragma once

#include <array>
#include <string>

namespace vandrel {

/// The bones of every figure, in metres. It stands on its origin and faces +z, with its limbs
/// hanging straight down. Its joints are "Hips", "Chest" and "Head", and on each side "Thigh",
/// "Shin", "Foot", "Arm" and "Forearm".
namespace skeleton {

constexpr float kAnkleHeight = 0.08f;
constexpr float kShin = 0.40f;
constexpr float kThigh = 0.42f;
constexpr float kHipHeight = kAnkleHeight + kShin + kThigh;
constexpr float kHipHalfWidth = 0.1f;
constexpr float kToeReach = 0.15f;  ///< from under the ankle to where the foot rolls off the ground
constexpr float kWaist = 0.12f;     ///< above the hips
constexpr float kShoulderHeight = 0.36f;  ///< above the waist
constexpr float kShoulderHalfWidth = 0.195f;
constexpr float kNeck = 0.46f;  ///< above the waist
constexpr float kUpperArm = 0.27f;
constexpr float kForearm = 0.24f;

/// The sign of x on the left and on the right.
inline constexpr std::array kSides{-1.0f, 1.0f};

inline std::string JointName(const char* limb, float side) {
  return (side < 0 ? "Left" : "Right") + std::string(limb);
}

}  // namespace skeleton

}  // namespace vandrel
