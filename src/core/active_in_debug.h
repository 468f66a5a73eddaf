#pragma once

#include "core/config.h"
#include "platform/scene.h"

namespace vandrel {

/// Keeps its object only in developer mode.
class ActiveInDebug : public Component {
 public:
  void OnWake() override {
    if (!Config::DEBUG) Owner().SetActive(false);
  }
};

/// Takes its object away when the scene starts.
class DestroyIfNotDebug : public Component {
 public:
  void OnStart() override { Owner().Destroy(); }
};

}  // namespace vandrel
