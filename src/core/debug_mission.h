#pragma once

#include "platform/scene.h"

namespace vandrel {

/// The developer's on-foot overlay in the world: jump to any mission's spawn, wipe the save, or add
/// stars for this run.
class DebugMission : public Component {
 public:
  int nbmission = 1;

  void OnFrame() override;
};

}  // namespace vandrel
