#pragma once

#include "platform/physics.h"

namespace vandrel {

/// Keeps a wheel's model where its WheelCollider has the hub: sprung, steered and rolled.
class WheelFollower : public Component {
 public:
  Ref<Object> Model;

  void OnWake() override { wheel_ = Owner().Get<WheelCollider>(); }
  void OnAfterFrame() override {
    if (!wheel_ || !wheel_->IsRunning() || !Model) return;
    Model->SetPose({wheel_->HubPosition(), wheel_->HubRotation()});
  }

 private:
  Ref<WheelCollider> wheel_;  ///< none on a wheel that is only for show
};

}  // namespace vandrel
