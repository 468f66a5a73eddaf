#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/physics.h"

namespace vandrel {

/// A pane that shatters when the player enters its trigger. It needs a renderer and an AudioSource.
class BreakableGlass : public Component {
 public:
  std::vector<Template> Replacements;  ///< the first is the broken glass
  std::vector<AudioClip> ShatterSoundClips;
  float DestroyTime = 3;
  bool isBroken = false;

  void OnTriggerEnter(Collider& other) override;

 private:
  void Break(Vec3 struck_from);
};

/// Pulls its body back to where it started. If it is disabled, the player's vehicle wakes it.
class BuoySpring : public Component {
 public:
  float forcee = 10;  ///< newtons for each metre

  void OnWake() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Vec3 mooring_ = kZero;
  Ref<RigidBody> body_;
};

/// Scenery that comes loose when the player's vehicle hits it, and is gone soon afterwards.
class AddRigidbody : public Component {
 public:
  float Masse = 100;  ///< kilograms

  void OnCollisionEnter(const Collision& collision) override;
};

/// Sets its kinematic body free when the player's vehicle hits it.
class BeginKine : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

/// Makes a free body fall faster than the world's gravity does.
template <int MetresPerSecondSquared>
class ExtraGravity : public Component {
 public:
  void OnStep() override {
    RigidBody* body = Owner().template Get<RigidBody>();
    if (body && !body->IsKinematic()) {
      body->AddForce(kUp * -float{MetresPerSecondSquared}, ForceMode::Acceleration);
    }
  }
};

using IncreaseGravity = ExtraGravity<10>;
using AddGravity = ExtraGravity<8>;

}  // namespace vandrel
