#pragma once

#include "platform/physics.h"

namespace vandrel {

/// Keeps a wheel's model where its WheelCollider has the hub: sprung, steered and rolled.
class WheelFollower : public Component {
 public:
  Ref<Object> Model;

  void OnAfterFrame() override {
    const WheelCollider* wheel = Owner().Get<WheelCollider>();
    if (!wheel || !wheel->IsRunning() || !Model) return;
    Model->SetPose({wheel->HubPosition(), wheel->HubRotation()});
  }
};

}  // namespace vandrel
