#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Someone standing about, whose Animator has the states "phonelong" and "waiting".
class Idler : public Component {
 protected:
  void AnimPhone();
  void AnimWaiting();
};

/// Is on the phone when the scene starts.
class ManAnim : public Idler {
 public:
  void OnStart() override;

 private:
  void AudioPhone();
};

/// One in four takes a call.
class ManAnimMenu : public Idler {
 public:
  void OnWake() override;
};

/// Someone who dies when the player's vehicle enters his trigger. He needs an Animator with the
/// state "death", and an AudioSource.
class ManHurt : public Component {
 public:
  bool isDead = false;
  Event<> SetEvent;  ///< raised once, when he is hit

  void OnTriggerEnter(Collider& other) override;

 private:
  Routine DeathPosition();
};

}  // namespace vandrel
