#pragma once

#include "core/config.h"
#include "platform/audio.h"
#include "platform/canvas.h"

namespace vandrel {

/// A switch of the pre-flight checklist. Its object has an Image, and a source for the click.
/// It is off again whenever its panel has been hidden, except by a pause.
class CockpitSwitch : public Component, public PointerHandler {
 public:
  Sprite textureOn, textureOff;
  AudioClip clipOn, clipOff;
  Ref<AudioSource> audioClips;

  bool onOff = false;

  void Reset() { Show(false); }

  void OnPointerDown(const Pointer&) override {
    Show(!onOff);
    audioClips->Clip = onOff ? clipOn : clipOff;
    audioClips->Play();
    Owner().Need<AudioSource>().Play();
  }

  void OnDisable() override {
    if (!IsPauseStep(Config::Step)) Reset();
  }

 private:
  void Show(bool on) {
    onOff = on;
    Owner().Need<Image>().Source = on ? textureOn : textureOff;
  }
};

/// On is closed.
class ToolDoors : public CockpitSwitch {};

/// On is fastened.
class ToolSeatbelt : public CockpitSwitch {};

}  // namespace vandrel
