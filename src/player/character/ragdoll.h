#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/physics.h"

namespace vandrel {

class Character;

/// On the model: at death, hands its limbs from the animation to physics.
class RagdollController : public Component {
 public:
  Ref<Character> character;

  bool isAlive = true;

  /// Strips the character of what kept it alive, and throws the body. It acts once.
  void EnableRagdoll(float force);
  void DisableRagdoll() { SetLimp(false); }

  void OnWake() override { DisableRagdoll(); }

 private:
  Vec3 Throw(float force) const;
  void SetLimp(bool limp);
};

/// The cries, thuds and blood of one character's death. It plays on its object's source.
class BloodController : public Component {
 public:
  bool isMale = true;
  std::vector<AudioClip> audioHurtM, audioHurtF, audioHit;
  Template effectBlood;

  void GoDeath();
  void GoDeathWithoutCry();
  /// A limb has struck something at `velocity` m/s.
  void GetColisionFromPart(Vec3 position, float velocity);
  void PlayHurt() const;
  void PlayHit() const;

  void OnWake() override;

 private:
  void Bleed(Vec3 position) const;

  bool isDead = false;
  double next_thud_ = 0;
};

/// On each limb: reports its impacts.
class BloodPart : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace vandrel
