#pragma once

#include "core/config.h"

namespace vandrel {

/// The hub through which every dialog of the game scene opens and closes.
class ManageDialog : public Component {
 public:
  Ref<Object> PauseLowFpsUI;

  void showPauseLowFps(bool show) { PauseLowFpsUI->SetActive(show); }
};

}  // namespace vandrel
