#pragma once

// The form in which an Animator plays a graph. Every animated number is one channel, so a pose is
// a row of floats and blending is arithmetic on rows.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/animation/animation_graph.h"

namespace vandrel {

/// A move of the whole figure, in its own space.
struct RootStep {
  Vec3 Offset = kZero;
  float Turn = 0;  ///< degrees

  RootStep Then(const RootStep& next) const;
  RootStep BlendedTo(const RootStep& other, float weight) const;
};

/// Its times are in clip lengths, and go on counting up or down through loops.
struct BakedClip {
  struct Track {
    std::size_t Channel;
    Curve Values;
  };

  float BlendAt = 0;
  float Length = 1;
  bool Loop = false;
  std::vector<Track> Tracks;
  std::vector<AnimationEvent> Events;  ///< sorted
  std::array<Curve, 4> Root;           ///< x, y, z and heading

  /// Adds to `pose` how far the clip is from `rest`, times `weight`.
  void AddTo(std::span<float> pose, std::span<const float> rest, double time, float weight) const;
  RootStep RootBetween(double from, double to) const;
  /// In the order passed. One at `from` itself counts only at the start of play.
  std::vector<std::string_view> EventsBetween(double from, double to, bool starting) const;
};

/// The two clips of a state that lie either side of its blend value, or one clip twice.
struct ClipPair {
  const BakedClip& Low;
  const BakedClip& High;
  float Weight;  ///< of `High`

  float Length() const { return Lerp(Low.Length, High.Length, Weight); }
  const BakedClip& Leading() const { return Weight > 0.5f ? High : Low; }
};

struct BakedState {
  std::string Name;
  std::vector<BakedClip> Clips;
  std::string BlendBy;
  float Speed;
  std::string SpeedBy;

  ClipPair ClipsAt(float blend) const;
};

struct BakedGraph {
  /// The first of three channels for each part of a joint that any clip moves.
  struct Joint {
    std::string Name;
    std::optional<std::size_t> Position, Rotation, Scale;
  };

  std::vector<BakedState> States;
  const BakedState* Entry = nullptr;
  std::vector<AnimationTransition> Transitions;
  std::map<std::string, float, std::less<>> Floats;

  std::vector<Joint> Joints;
  std::map<std::string, std::size_t, std::less<>> CurveChannels;
  std::size_t ChannelCount = 0;

  /// Throws std::invalid_argument when there is none.
  const BakedState& State(std::string_view name) const;
};

}  // namespace vandrel
