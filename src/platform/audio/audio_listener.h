#pragma once

#include "platform/scene.h"

namespace vandrel {

/// The player's ears, usually on the camera. The one enabled last is the one that hears.
class AudioListener : public Component {
 public:
  /// Holds every sound where it is. One that starts meanwhile and does not loop runs out unheard,
  /// so that a muted game does not save up its noises for the moment it is unmuted.
  static void SetPaused(bool paused);
  static bool IsPaused();

  /// 0 to 1, over everything.
  static void SetVolume(float volume);
  static float Volume();

  void OnEnable() override;
};

}  // namespace vandrel
