#pragma once

#include "platform/canvas.h"

namespace vandrel {

/// In free roam, points the way to the first mission not yet won.
class NextMission : public Component {
 public:
  Ref<Label> txtMission;
  Ref<Object> imgFleche;  ///< an arrow drawn pointing up

  /// Hides itself when every mission is won.
  void RefreshMission();

  void OnFrame() override;

 private:
  Ref<Object> currentMission;
};

}  // namespace vandrel
