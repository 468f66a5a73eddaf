#pragma once

#include "platform/scene.h"

namespace vandrel {

/// A service that the game reaches through the first copy of it to wake.
template <class Self>
class FirstInstance : public Component {
 public:
  static inline Ref<Self> Instance;

  void OnWake() override {
    if (!Instance) Instance = static_cast<Self*>(this);
  }
};

}  // namespace vandrel
