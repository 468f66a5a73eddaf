#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"

namespace vandrel {

/// The radio button. A press asks the tower for clearance; left alone, it picks up chatter now and
/// then. Its object has an Image, and a source for the click.
class ToolRadio : public Component, public PointerHandler {
 public:
  /// Ways of saying one thing.
  struct Phrases {
    std::vector<AudioClip> Clips;
    int Last = -1;

    /// Never the same twice running.
    const AudioClip& Next();
  };

  int UselessSoundHZ = 35;  ///< seconds between two bits of chatter
  int UselessSoundRD = 10;  ///< and their spread
  Phrases askTakeoff, askLand, answerTakeoff, answerLand, uselessRadio;
  Sprite textureOn, textureOff;
  Ref<AudioSource> audioRadio;

  bool onOff = false;
  bool isAskedTakeOff = false;  ///< since the last touchdown
  bool isAskedLand = false;     ///< in this flight

  /// Toggles it. `fromCPU` is the game's doing, not the player's.
  void SetState(bool fromCPU, bool playClipSound);
  void ResetIsAsked(bool istakeoff, bool island);
  void Reset();

  void OnWake() override;
  void OnEnable() override { ScheduleChatter(); }
  void OnDisable() override { Reset(); }
  void OnPointerDown(const Pointer&) override { SetState(false, true); }

 private:
  Routine AskClearance();
  Routine Chatter();
  Wait Say(Phrases& phrases);
  void ScheduleChatter();
  void PlayUseless();

  Ref<AudioSource> thisAudio;
  Ref<Image> imageButton;
  RoutineId radioRoutine{};
  bool currentSoundUseless = false;
};

}  // namespace vandrel
