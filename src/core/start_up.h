#pragma once

#include "core/config.h"

namespace vandrel {

/// Wakes first in every scene. The first one of a run also loads the save and makes the objects
/// that outlive scenes.
class StartUp : public Component {
 public:
  StartUp() { SetOrder(-1000); }

  Config::SceneEnum Scene = Config::SceneEnum::Game;

  void OnWake() override;
};

/// Remembers, across scenes, whether the world was entered in this run.
class MasterManager : public Component {
 public:
  static inline Ref<MasterManager> Instance;

  bool hasEnteredGameplayThisSession = false;

  void OnWake() override {
    if (!Instance) Instance = this;
  }
};

class DontDestroy : public Component {
 public:
  void OnWake() override { Owner().KeepAcrossScenes(); }
};

/// Offers its object's source as the click of every button.
class AudioClic : public Component {
 public:
  void OnWake() override;
};

}  // namespace vandrel
