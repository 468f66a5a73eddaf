#pragma once

#include "platform/canvas.h"
#include "platform/physics.h"
#include "platform/terrain.h"

namespace vandrel {

/// Keeps its object on the terrain.
class StayOnGround : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Terrain> terrain_;
};

/// Keeps its object on the driven vehicle.
class JointFollow : public Component {
 public:
  void OnFrame() override;
};

/// Keeps its object straight below a camera.
class KeepUpright : public Component {
 public:
  Ref<Object> myCam;
  float normalY = 0;  ///< metres below

  void OnAfterFrame() override { Owner().SetPosition(myCam->Position() - kUp * normalY); }
};

/// A developer's readout of a body's forward speed.
class Speed : public Component {
 public:
  Ref<RigidBody> thisRigidbody;
  Ref<Object> thisTransform;
  Ref<Label> Readout;
  float speed = 0;  ///< m/s

  void OnFrame() override;
};

}  // namespace vandrel
