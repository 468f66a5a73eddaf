#pragma once

#include "platform/particles.h"
#include "platform/render.h"

namespace vandrel {

/// Destroys its object after a while, or as soon as it is switched off.
class DestroyTime : public Component {
 public:
  float timeDestroy = 3;

  void OnWake() override { Owner().DestroyAfter(timeDestroy); }
  void OnDisable() override { Owner().Destroy(); }
};

/// Destroys its object after one round of its particle system.
class DestroyParticles : public Component {
 public:
  void OnStart() override { Owner().DestroyAfter(Owner().Need<ParticleSystem>().Duration); }
};

/// A notice that lasts only a moment.
class NoFuel : public Component {
 public:
  void OnStart() override { Owner().DestroyAfter(1.8f); }
};

class AutoDesactive : public Component {
 public:
  /// Switches its object off after that many seconds from now.
  void SetAutoDesactivate(float time) {
    CancelInvokes();
    Invoke(&AutoDesactive::Desactive, time);
  }

 private:
  void Desactive() { Owner().SetActive(false); }
};

/// Hides its object's renderer from the start.
class HideAwake : public Component {
 public:
  void OnWake() override { Owner().Need<MeshRenderer>().SetEnabled(false); }
};

}  // namespace vandrel
