#pragma once

#include "platform/audio.h"
#include "platform/particles.h"

namespace vandrel {

class CanadairMain;

/// One fire of the helicopter's fire-fighting mission. Its trigger is the column of air over it,
/// where the slung bucket must drop its water. Its child "FireCol" holds a trigger tagged "Fire",
/// the flames themselves, which a helicopter does not survive.
///
/// Its parent holds all the fires, and that one's parent carries the mission.
class CanadairFire : public Component {
 public:
  Ref<ParticleSystem> effect1, effect2;  ///< flames and smoke
  Ref<ParticleSystem> effectSteam;       ///< optional: what rises from it once it is out
  Ref<AudioSource> audioFire;            ///< optional: its roar, which dies with it
  float isLife = 1;                      ///< 1 burning fully, 0 out
  Ref<CanadairMain> myMain;
  float timeToExtinguish = 2.6f;  ///< seconds of water that put it out
  bool isPlayerIn = false;        ///< the bucket is over it
  Event<> SetOneMoreFireEvent;    ///< once, as it goes out

  void Extinguish();

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void DisableTutoAboveFire();
  void DisableTutoAction();
  /// Flames shrink as the fire dies down.
  void ShowLife();

  float flameRate = 0, flameSize = 0;  ///< those of the full fire
};

}  // namespace vandrel
