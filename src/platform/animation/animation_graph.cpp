/*
 * Checks a description of states and clips and bakes it into a BakedGraph that playback only
 * reads. A Baker handles one state at a time, but all of them write to the same graph, so joints
 * and curves of the same name share channels across clips. Times become fractions of a clip's
 * length, which lets clips of different lengths be blended in step. States are baked first, since
 * the entry and the transitions are then looked up by name.
 */
#include "platform/animation/animation_graph.h"

#include <stdexcept>
#include <utility>

#include "platform/animation/baked_graph.h"

namespace vandrel {
namespace {

// The axis is ignored for plain numbers, so that BakeKeys can serve both kinds of key.
float Part(float value, int) { return value; }
float Part(Vec3 value, int axis) { return value[axis]; }

/// Gives the clips of one state their channels in the graph.
class Baker {
 public:
  Baker(BakedGraph& graph, const AnimationState& state) : graph_(graph), state_(state) {}

  BakedState Bake() {
    BakedState baked{state_.Name, {}, state_.BlendBy, state_.Speed, state_.SpeedBy};
    Require(state_.BlendBy.empty() == state_.Blend.empty(), "a blend needs a float and clips");
    if (state_.Blend.empty()) baked.Clips.push_back(BakeClip({0, state_.Clip}));
    for (const BlendPoint& point : state_.Blend) {
      Require(baked.Clips.empty() || baked.Clips.back().BlendAt < point.At,
              "blend points must rise");
      // Playback reads the loop flag from a single clip of the blend, so they have to agree.
      Require(point.Clip.Loop == state_.Blend[0].Clip.Loop, "all of a blend must loop, or none");
      baked.Clips.push_back(BakeClip(point));
    }
    return baked;
  }

 private:
  void Require(bool holds, const char* rule) const {
    if (!holds) throw std::invalid_argument("animation state " + state_.Name + ": " + rule);
  }

  template <class T>
  Curve BakeKeys(const std::vector<KeyFrame<T>>& keys, int axis, float length, bool loop) const {
    std::vector<Vec2> points;
    for (const KeyFrame<T>& key : keys) {
      Require(points.empty() || points.back().x < key.Time / length, "keys must rise in time");
      // In a clip of 0.6 seconds, a key at 0.15 lands at 0.25.
      points.emplace_back(key.Time / length, Part(key.Value, axis));
    }
    // With its neighbours from the laps either side, a loop is as smooth at its seam as anywhere.
    if (loop && points.size() > 2 && points.front().x == 0 && Approximately(points.back().x, 1)) {
      // The lap holds the change in value as well as in time. Keys (0, 0), (0.25, 90), (1, 360)
      // gain (-0.75, -270) in front and (1.25, 450) behind, so a full turn runs on evenly.
      const Vec2 lap = points.back() - points.front();
      const Vec2 before = points[points.size() - 2] - lap, after = points[1] + lap;
      points.insert(points.begin(), before);
      points.push_back(after);
    }
    return Curve(std::move(points));
  }

  BakedGraph::Joint& JointNamed(const std::string& name) {
    const auto found = std::ranges::find(graph_.Joints, name, &BakedGraph::Joint::Name);
    return found != graph_.Joints.end()
               ? *found
               : graph_.Joints.emplace_back(BakedGraph::Joint{.Name = name});
  }

  BakedClip BakeClip(const BlendPoint& point) {
    const AnimationClip& clip = point.Clip;
    Require(clip.Length > 0, "a clip needs a length");
    BakedClip baked{.BlendAt = point.At, .Length = clip.Length, .Loop = clip.Loop};

    const auto add = [&](const auto& keys, std::optional<std::size_t>& first) {
      if (keys.empty()) return;
      // A property takes three channels in a row, one for each axis, when a clip first moves it:
      // with 6 in use it gets 6 to 8 and the count becomes 9. Later clips reuse them.
      if (!first) first = std::exchange(graph_.ChannelCount, graph_.ChannelCount + 3);
      for (int axis = 0; axis < 3; ++axis) {
        baked.Tracks.push_back({*first + axis, BakeKeys(keys, axis, clip.Length, clip.Loop)});
      }
    };
    for (const JointMotion& motion : clip.Joints) {
      BakedGraph::Joint& joint = JointNamed(motion.Name);
      add(motion.Position, joint.Position);
      add(motion.Rotation, joint.Rotation);
      add(motion.Scale, joint.Scale);
    }

    for (const NamedCurve& curve : clip.Curves) {
      // A known name keeps its channel, and is_new then adds 0 to the count.
      const auto [entry, is_new] = graph_.CurveChannels.emplace(curve.Name, graph_.ChannelCount);
      graph_.ChannelCount += is_new;
      baked.Tracks.push_back({entry->second, BakeKeys(curve.Keys, 0, clip.Length, clip.Loop)});
    }

    for (const AnimationEvent& event : clip.Events) {
      Require(event.Time >= 0 && event.Time <= clip.Length, "an event lies outside its clip");
      baked.Events.push_back({event.Time / clip.Length, event.Name});
    }
    // Stable, so events at the same time keep the order in which they were written.
    std::ranges::stable_sort(baked.Events, {}, &AnimationEvent::Time);

    for (int axis = 0; axis < 3; ++axis) {
      // Root motion is baked without the loop's extra neighbours, even for a looping clip.
      baked.Root[axis] = BakeKeys(clip.RootPosition, axis, clip.Length, false);
    }
    baked.Root[3] = BakeKeys(clip.RootHeading, 0, clip.Length, false);
    return baked;
  }

  BakedGraph& graph_;
  const AnimationState& state_;
};

}  // namespace

AnimationGraph::AnimationGraph(const AnimationGraphSettings& settings) {
  auto graph = std::make_shared<BakedGraph>();
  for (const AnimationState& state : settings.States) {
    graph->States.push_back(Baker(*graph, state).Bake());
  }
  // Entry is a pointer to a state, so it is set once no more will be added.
  if (!settings.Entry.empty()) graph->Entry = &graph->State(settings.Entry);
  for (const AnimationTransition& transition : settings.Transitions) {
    // Looked up only for the check: an unknown name throws here rather than in play.
    if (!transition.From.empty()) graph->State(transition.From);
    graph->State(transition.To);
  }
  graph->Transitions = settings.Transitions;
  graph->Floats = settings.Floats;
  baked_ = std::move(graph);
}

}  // namespace vandrel
