#pragma once

#include <vector>

#include "core/layers.h"
#include "platform/audio.h"
#include "platform/physics.h"

// The small components that tie a character's body to its model, its sounds and its shadow.
// Those on the model find its Animator there, and the Character enters itself when it wakes.

namespace vandrel {

class Animator;
class Character;

/// On the model: moves it with the body, or by its own animation while it boards or leaves.
class AnimatorMovement : public Component {
 public:
  Ref<Character> character;

  /// Turns the body to the character's facing, and puts the model there.
  void SetPositionRotation();

  void OnWake() override;

 private:
  void ApplyRootMotion(Vec3 offset, Quat turn);
};

/// On the model: passes the events of the get-in and get-out clips to the boarding logic.
class AnimatorEvents : public Component {
 public:
  Ref<Character> character;

  void StartInteraction();
  void RetrieveControlToCharacter();
  void PlayInteractionAudio();

  void OnWake() override;
};

/// On the model: makes the seated character's hands follow the controls.
class CharacterSteer : public Component {
 public:
  float speedSteerLerp = 0.1f;  ///< seconds of lag

  void OnWake() override;
  void OnFrame() override;

 private:
  Ref<Animator> animator;
};

/// Plays a footstep on its object's source whenever the clip's "FootstepCurve" changes sign.
class FootStepController : public Component {
 public:
  std::vector<AudioClip> dirtSounds;
  Ref<Animator> animator;
  Ref<Character> character;

  void PlayFootStepAudio();

  void OnFrame() override;

 private:
  float previousFootstepCurve = 0;
};

/// Plays on its object's source.
class JumpAudio : public Component {
 public:
  std::vector<AudioClip> audioJumpStart, audioJumpEnd;

  void PlayJumpStart() const;
  void PlayJumpEnd() const;
};

/// Keeps the blob shadow on the ground under the character.
class OmbreCharacter : public Component {
 public:
  Ref<Object> myCharacter;
  LayerMask layerGroundMask = MaskOf(GroundLayer, MediumSceneryLayer, LargeSceneryLayer);

  void OnStep() override;
};

/// Cuts off whatever the object's source is playing with one of `clips`.
void PlayAnyOf(const std::vector<AudioClip>& clips, const Object& speaker);

}  // namespace vandrel
