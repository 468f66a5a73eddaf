/*
 * Plays a baked graph on an object. Enabling an animator lists it with the system, which then
 * updates it once a frame. An update takes at most one transition, advances the layers from oldest
 * to newest, drops those that are hidden, rebuilds the pose if it is stale, and last reports root
 * motion and events. The newest layer, at the back, is the current state; older ones remain only
 * while something fades in over them.
 */
#include "platform/animation/animator.h"

#include "platform/animation/baked_graph.h"

namespace vandrel {

/// Gives each running animator its turn, in the order in which they were enabled.
class AnimationSystem : public System {
 public:
  void Add(Animator& animator) {
    // The flag keeps an animator that is switched off and on within a frame from being listed
    // twice.
    if (!std::exchange(animator.listed_, true)) running_.emplace_back(animator);
  }

  void Animate() override {
    // By index, as an event may enable another animator.
    for (std::size_t i = 0; i < running_.size(); ++i) {
      Animator* animator = running_[i].Get();
      if (animator && animator->IsRunning()) Guarded(*animator, [=] { animator->Update(); });
    }
    std::erase_if(running_, [](const Ref<Animator>& animator) {
      // Clearing the flag along with the entry lets a later OnEnable list it again.
      if (animator) animator->listed_ = animator->IsRunning();
      return !animator || !animator->listed_;
    });
  }

 private:
  std::vector<Ref<Animator>> running_;
};

Animator::Animator(const AnimationGraph& graph) : graph_(graph.baked_), floats_(graph_->Floats) {
  if (graph_->Entry) Enter(*graph_->Entry, 0);
}

void Animator::OnEnable() { Runtime::Get<AnimationSystem>().Add(*this); }

void Animator::OnDisable() {
  // Switching off just the component, with its object still active, keeps the state too.
  if (Owner().IsActive() || KeepStateWhileInactive) return;
  triggers_.clear();
  layers_.clear();
  pose_is_stale_ = true;
  if (graph_->Entry) Enter(*graph_->Entry, 0);
}

void Animator::Play(std::string_view state, float progress) {
  Enter(graph_->State(state), 0, Clamp01(progress));
}

void Animator::CrossFade(std::string_view state, float seconds) {
  if (State() != state) Enter(graph_->State(state), seconds);
}

std::string_view Animator::State() const {
  return layers_.empty() ? std::string_view() : layers_.back().State->Name;
}

float Animator::Progress() const {
  if (layers_.empty()) return 0;
  const Layer& layer = layers_.back();
  // A looping layer's time keeps counting laps: 2.25 gives 0.25, and backwards -0.25 gives 0.75.
  // Otherwise 1 stays 1, the end of the clip.
  return static_cast<float>(layer.Time - (layer.State->Clips[0].Loop ? std::floor(layer.Time) : 0));
}

void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }

void Animator::SetFloat(std::string_view name, float value) {
  if (!std::isfinite(value)) return;
  if (std::exchange(floats_[std::string(name)], value) != value && !layers_.empty()) {
    pose_is_stale_ = true;
  }
}

void Animator::SetFloat(std::string_view name, float value, float damp_time, float seconds) {
  // The exponential makes the result independent of frame rate: with a damp time of 0.2, one step
  // of 0.1 seconds covers 1 - exp(-0.5), about 39% of the way, and so do two steps of 0.05.
  SetFloat(name,
           Lerp(GetFloat(name), value, damp_time > 0 ? 1 - std::exp(-seconds / damp_time) : 1));
}

float Animator::GetFloat(std::string_view name) const {
  const auto curve = graph_->CurveChannels.find(name);
  // Once there is a pose, a curve hides a float of the same name.
  if (curve != graph_->CurveChannels.end() && !pose_.empty()) return pose_[curve->second];
  const auto found = floats_.find(name);
  return found != floats_.end() ? found->second : 0;
}

void Animator::Enter(const BakedState& state, float fade_seconds, float progress) {
  if (fade_seconds <= 0) layers_.clear();
  // Without a fade the weight starts at 1, so Advance never divides by a fade time of zero.
  layers_.push_back({&state, progress, fade_seconds > 0 ? 0.0f : 1.0f, fade_seconds});
  pose_is_stale_ = true;
}

void Animator::TakeTransition() {
  for (const AnimationTransition& way : graph_->Transitions) {
    const bool has_trigger = !way.Trigger.empty();
    const bool leads_from_here =
        way.From.empty() ? has_trigger || way.To != State() : way.From == State();
    if (!leads_from_here || (has_trigger && !triggers_.contains(way.Trigger))) continue;
    if (way.AtEnd && (layers_.empty() || !layers_.back().PlayedThrough)) continue;
    if (way.When && !way.When(*this)) continue;
    // Reached only when the transition is taken; a trigger whose other conditions fail stays set
    // for later frames.
    triggers_.erase(way.Trigger);
    Enter(graph_->State(way.To), way.Fade);
    return;
  }
}

RootStep Animator::Advance(Layer& layer, float seconds, std::vector<std::string_view>& events) {
  const BakedState& state = *layer.State;
  const ClipPair clips = state.ClipsAt(GetFloat(state.BlendBy));
  const float speed = Speed * state.Speed * (state.SpeedBy.empty() ? 1 : GetFloat(state.SpeedBy));

  const double from = layer.Time;
  // Time counts in clip lengths: 0.15 seconds at speed 1 in a clip of 0.6 adds 0.25.
  layer.Time += seconds * speed / clips.Length();
  // Tested before the clamp, which would lift a time below 0 back to 0 and hide that backwards
  // play has finished.
  if (speed > 0 ? layer.Time >= 1 : layer.Time < 0) layer.PlayedThrough = true;
  if (!clips.Low.Loop) layer.Time = std::clamp(layer.Time, 0.0, 1.0);
  if (layer.Weight < 1) {
    layer.Weight = Clamp01(layer.Weight + seconds / layer.FadeSeconds);
    pose_is_stale_ = true;
  }

  // Each layer overwrites the list, so only the newest layer's events are left for Update to
  // raise.
  events = clips.Leading().EventsBetween(from, layer.Time, layer.Starting);
  if (layer.Time == from) return {};
  layer.Starting = false;
  pose_is_stale_ = true;
  return clips.Low.RootBetween(from, layer.Time)
      .BlendedTo(clips.High.RootBetween(from, layer.Time), clips.Weight);
}

void Animator::Update() {
  TakeTransition();
  if (layers_.empty() && pose_.empty()) return;

  const float seconds = UseRealTime ? Time::RealDelta() : Time::Delta();
  RootStep root;
  std::vector<std::string_view> events;
  for (Layer& layer : layers_) {
    const RootStep step = Advance(layer, seconds, events);
    root = root.BlendedTo(step, layer.Weight);
  }
  // A layer that has faded in fully hides all before it.
  const auto solid = std::ranges::find(layers_.rbegin(), layers_.rend(), 1.0f, &Layer::Weight);
  // The search runs from the back, and base() - 1 is the found layer itself, which stays: weights
  // 1, 1, 0.4 lose just the first.
  if (solid != layers_.rend()) layers_.erase(layers_.begin(), solid.base() - 1);

  if (std::exchange(pose_is_stale_, false)) {
    if (rest_.empty()) BindJoints();
    ApplyPose(BlendPose());
  }
  if (root.Offset != kZero || root.Turn != 0) {
    RootMoved.Raise(Owner().DirectionToWorld(Owner().Scale() * root.Offset),
                    AngleAxis(root.Turn, kUp));
  }
  // Handlers run last, when the layers are no longer being walked, so they may call Play. One may
  // also destroy the animator, hence the check before each.
  for (const std::string_view name : events) {
    const auto event = events_.find(name);
    if (event != events_.end() && IsAlive()) event->second.Raise();
  }
}

}  // namespace vandrel
