#pragma once

#include "platform/scene.h"

namespace vandrel {

/// F9 saves what the window shows as "screenshot" plus a number plus ".png" in the data folder,
/// the first number from 1 that is still free.
class TakeScreenshot : public Component {
 public:
  int screenshotCount = 0;

  void OnFrame() override;
};

}  // namespace vandrel
