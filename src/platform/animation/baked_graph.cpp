/*
 * Samples baked clips and gathers what a stretch of play passes over. ClipsAt finds the clips
 * around a blend value, and AddTo sums each one's weighted difference from rest into a row of
 * channels. RootBetween and EventsBetween cover the same stretch lap by lap, in either direction.
 * Nothing here keeps a clock, so the caller passes the times in.
 */
#include "platform/animation/baked_graph.h"

#include <stdexcept>

namespace vandrel {

// The next offset is in the space of the already turned figure: after a Turn of 180, a step of 1
// along z adds -1.
RootStep RootStep::Then(const RootStep& next) const {
  return {Offset + AngleAxis(Turn, kUp) * next.Offset, Turn + next.Turn};
}

RootStep RootStep::BlendedTo(const RootStep& other, float weight) const {
  return {Lerp(Offset, other.Offset, weight), Lerp(Turn, other.Turn, weight)};
}

void BakedClip::AddTo(std::span<float> pose, std::span<const float> rest, double time,
                      float weight) const {
  if (weight == 0) return;
  const auto phase = static_cast<float>(Loop ? time - std::floor(time) : time);
  for (const Track& track : Tracks) {
    pose[track.Channel] += weight * (track.Values.Evaluate(phase) - rest[track.Channel]);
  }
}

RootStep BakedClip::RootBetween(double from, double to) const {
  if (std::ranges::all_of(Root, [](const Curve& curve) { return curve.Keys().empty(); })) return {};
  const auto at = [this](double phase) {
    const auto value = [&](int axis) { return Root[axis].Evaluate(static_cast<float>(phase)); };
    return RootStep{{value(0), value(1), value(2)}, value(3)};
  };

  RootStep total;
  while (from != to) {
    // A looping stretch is cut at whole laps, so 0.75 to 1.25 is read as phases 0.75 to 1 and then
    // 0 to 0.25. Going backwards from exactly 1, the lap is 0 and reading starts at phase 1, not
    // 0.
    const double lap = !Loop ? 0 : to > from ? std::floor(from) : std::ceil(from) - 1;
    const double stop = Loop ? std::clamp(to, lap, lap + 1) : to;
    const RootStep start = at(from - lap), end = at(stop - lap);
    // Turning back by the starting heading puts the step into the figure's own space, as Then
    // expects.
    total = total.Then(
        {AngleAxis(-start.Turn, kUp) * (end.Offset - start.Offset), end.Turn - start.Turn});
    from = stop;
  }
  return total;
}

std::vector<std::string_view> BakedClip::EventsBetween(double from, double to,
                                                       bool starting) const {
  std::vector<std::string_view> passed;
  if (Events.empty() || from == to) return passed;
  const auto [low, high] = std::minmax(from, to);
  for (double lap = Loop ? std::floor(low) : 0; lap <= (Loop ? high : 0); ++lap) {
    for (const AnimationEvent& event : Events) {
      const double time = lap + event.Time;
      // Both ends count, but an event at `from` was already reported by the step that ended there.
      if (time >= low && time <= high && (starting || time != from)) passed.push_back(event.Name);
    }
  }
  if (to < from) std::ranges::reverse(passed);
  return passed;
}

// Needs at least one clip, sorted by BlendAt. With clips at 0, 2 and 6, a blend of 3 gives those
// at 2 and 6 with a weight of 0.25. The pair refers into Clips and must not outlive them.
ClipPair BakedState::ClipsAt(float blend) const {
  const auto above = std::ranges::upper_bound(Clips, blend, {}, &BakedClip::BlendAt);
  const BakedClip& low = above == Clips.begin() ? *above : above[-1];
  const BakedClip& high = above == Clips.end() ? low : *above;
  return {low, high, InverseLerp(low.BlendAt, high.BlendAt, blend)};
}

const BakedState& BakedGraph::State(std::string_view name) const {
  const auto found = std::ranges::find(States, name, &BakedState::Name);
  if (found == States.end()) throw std::invalid_argument("no animation state " + std::string(name));
  return *found;
}

}  // namespace vandrel
