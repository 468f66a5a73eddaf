#pragma once

#include "platform/audio.h"

namespace vandrel {

/// The one canopy of a scene. Open, it hangs over the character; let go, it flies away.
/// Its object's Animator has the state "GliderOn" and the float "Speed".
class ParagliderManager : public Component {
 public:
  Ref<AudioSource> audioOn, audioOff;

  bool isOpen = false;

  void OpenGlider(bool on);
  void Reset();
  void Disable() { Owner().SetActive(false); }

  void OnWake() override;
  void OnFrame() override;
};

}  // namespace vandrel
