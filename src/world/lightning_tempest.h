#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace vandrel {

/// Strikes lightning ahead of the player. Its object carries the bolt, an animator with the state
/// "lighting", and the audio source for the thunder.
class LightningTempest : public Component {
 public:
  Ref<Object> mainLight;  ///< its animator has the flash, "light_intensity"
  AudioClip storm1, storm2, storm3, storm4;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Strike();
  void Thunder();

  Ref<Object> playerObj;
  float nextStrikeTimer = 0;  ///< seconds
  bool dontPlay = false;      ///< the next strike is silent
};

}  // namespace vandrel
