#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_graph.h"
#include "platform/scene.h"

namespace vandrel {

struct BakedState;
struct RootStep;

/// Plays an AnimationGraph on its object and that object's descendants. It takes their pose at its
/// first moving frame as the one that they were built in. Disabling it freezes the pose.
class Animator : public Component {
 public:
  float Speed = 1;
  bool UseRealTime = false;  ///< for screens that move while the game is paused
  /// Otherwise deactivating its object clears the triggers and goes back to the entry state.
  bool KeepStateWhileInactive = false;

  /// The frame's root motion, which the animator never applies itself: an offset in the world, and
  /// a turn that follows the object's present rotation.
  Event<Vec3, Quat> RootMoved;

  explicit Animator(const AnimationGraph& graph);

  /// Cuts to a state, `progress` of the way through it. An unknown name throws.
  void Play(std::string_view state, float progress = 0);
  /// Does nothing if that state is the present one.
  void CrossFade(std::string_view state, float seconds);

  /// The state that is playing or fading in; empty before there is one.
  std::string_view State() const;
  /// 0 to 1 through that state, or through the present lap of its loop.
  float Progress() const;

  /// A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  void SetFloat(std::string_view name, float value);
  /// One step of `seconds` towards `value`, which closes about two thirds of the gap in
  /// `damp_time`.
  void SetFloat(std::string_view name, float value, float damp_time, float seconds);
  /// A float, or the present value of a clip's named curve.
  float GetFloat(std::string_view name) const;

  /// Raised after the pose is set, by the present state only: in a blend, by its strongest clip.
  Event<>& OnEvent(const std::string& name) { return events_[name]; }
  /// Raised with a named curve's first value and with each change.
  Event<float>& OnCurve(const std::string& name) { return curve_events_[name]; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  /// A state in play. Each fades in over all those before it.
  struct Layer {
    const BakedState* State;
    double Time = 0;  ///< in clip lengths
    float Weight = 1;
    float FadeSeconds = 0;
    bool Starting = true;
    bool PlayedThrough = false;
  };

  struct Joint {
    Ref<Object> Target;
    Pose Rest;
  };

  void Update();
  void Enter(const BakedState& state, float fade_seconds, float progress = 0);
  void TakeTransition();
  /// Moves a layer on, and replaces `events` with those that it passes.
  RootStep Advance(Layer& layer, float seconds, std::vector<std::string_view>& events);

  // In animator_pose.cpp.
  void BindJoints();
  std::vector<float> BlendPose() const;
  void ApplyPose(std::vector<float> pose);

  std::shared_ptr<const BakedGraph> graph_;
  std::vector<Layer> layers_;
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, Event<>, std::less<>> events_;
  std::map<std::string, Event<float>, std::less<>> curve_events_;

  std::vector<Joint> joints_;
  std::vector<float> rest_;  ///< a value for each channel
  std::vector<float> pose_;
  bool pose_is_stale_ = true;
  bool listed_ = false;
};

}  // namespace vandrel
