#pragma once

#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/scene.h"

// The companions of a car.

namespace vandrel {

/// Sets the car back on its wheels once it has lain on its roof for MaxFlippedTime seconds of play.
class FlipHelper : public Component {
 public:
  float MaxFlippedTime = 5;

  void OnEnable() override;
  void OnFrame() override;

 private:
  double m_LastTimeUp = 0;
};

/// A panel that a hard hit knocks off, and that Repare puts back.
class DestructableCarPart : public Component {
 public:
  int OneChanceOn = 2;  ///< it comes off once in twice this many hits
  bool isDestroyed = false;

  void OnWake() override;
  /// Throws it off, to lie on its own in `world`.
  void Detach(Object& world, const Template& effect);
  void Repare();

 private:
  Vec3 posInitial{0};
  Ref<Object> parentInitial;
};

/// The sounds of a door, played by the events of its animations.
class CarDoor : public Component {
 public:
  AudioClip doorOpenSound, doorCloseSound;

  void OnWake() override { source = Owner().Get<AudioSource>(); }
  void PlayOpenDoorSound() { source->PlayOneShot(doorOpenSound); }
  void PlayCloseDoorSound() { source->PlayOneShot(doorCloseSound); }

 private:
  Ref<AudioSource> source;
};

/// Dust or smoke with its sound, carried a metre ahead of the player's car while it is enabled.
class FollowPlayer : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};

}  // namespace vandrel
