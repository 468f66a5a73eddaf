// How an Animator turns its playing states into the places of objects.

#include "platform/animation/animator.h"
#include "platform/animation/baked_graph.h"
#include "platform/log.h"

namespace vandrel {

// Each graph joint gets one entry here, in the graph's order, even when its object is not found,
// because ApplyPose pairs joints_[i] with graph_->Joints[i]. Position and rotation channels rest
// at 0, since they hold offsets from the joint's Rest pose.
void Animator::BindJoints() {
  rest_.resize(graph_->ChannelCount);
  for (const auto& [name, channel] : graph_->CurveChannels) rest_[channel] = GetFloat(name);

  for (const BakedGraph::Joint& joint : graph_->Joints) {
    Object* target = joint.Name.empty() ? &Owner() : Owner().FindChild(joint.Name);
    joints_.push_back({target});
    if (!target) {
      Log::Write(LogLevel::Fault, fmt::format("{} has no joint {}", Owner().Name(), joint.Name));
      continue;
    }
    joints_.back().Rest = {target->LocalPosition(), target->LocalRotation()};
    // Scale channels hold whole scales rather than offsets, so their resting value has to be the
    // object's own scale.
    for (int axis = 0; joint.Scale && axis < 3; ++axis) {
      rest_[*joint.Scale + axis] = target->LocalScale()[axis];
    }
  }
}

std::vector<float> Animator::BlendPose() const {
  std::vector<float> pose = rest_;
  float share_left = 1;
  // Goes from the newest layer back, each taking its weight out of what the later ones left: a top
  // layer at 0.25 over one at 1 gives shares of 0.25 and 0.75. Any share still left over stays at
  // rest, because AddTo adds only differences from rest.
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
    const float share = share_left * layer->Weight;
    share_left -= share;
    const ClipPair clips = layer->State->ClipsAt(GetFloat(layer->State->BlendBy));
    clips.Low.AddTo(pose, rest_, layer->Time, share * (1 - clips.Weight));
    clips.High.AddTo(pose, rest_, layer->Time, share * clips.Weight);
  }
  return pose;
}

void Animator::ApplyPose(std::vector<float> pose) {
  // The former pose is kept for the curve check below. It is empty the first time, which makes
  // every curve with a listener raise its first value.
  const std::vector<float> before = std::exchange(pose_, std::move(pose));
  const auto vector_at = [this](std::size_t first) {
    return Vec3(pose_[first], pose_[first + 1], pose_[first + 2]);
  };

  for (std::size_t i = 0; i < joints_.size(); ++i) {
    Object* target = joints_[i].Target.Get();
    if (!target) continue;
    const Pose& rest = joints_[i].Rest;
    const BakedGraph::Joint& joint = graph_->Joints[i];
    if (joint.Position) target->SetLocalPosition(rest.Position + vector_at(*joint.Position));
    if (joint.Rotation) {
      target->SetLocalRotation(rest.Rotation * FromEuler(vector_at(*joint.Rotation)));
    }
    if (joint.Scale) target->SetLocalScale(vector_at(*joint.Scale));
  }

  for (const auto& [name, channel] : graph_->CurveChannels) {
    const auto event = curve_events_.find(name);
    if (event != curve_events_.end() && (before.empty() || before[channel] != pose_[channel])) {
      event->second.Raise(pose_[channel]);
    }
  }
}

}  // namespace vandrel
