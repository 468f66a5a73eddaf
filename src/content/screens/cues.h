#pragma once

#include "platform/audio.h"

namespace vandrel {

/// The sounds of the screens and of the rules.
struct CueSet {
  AudioClip Click, Typing, Popup, Briefing;
  AudioClip Good, Bad, PickUp, On, Off;
  AudioClip Win, Lost, Star, Coins, Fanfare;
  AudioClip Hit, Knock;
  AudioClip Sea, MenuTune;  ///< loops
};

const CueSet& Cues();

/// A source of its own for the clip, on a new child of `parent`.
AudioSource& AddCue(Object& parent, const AudioClip& clip, float volume = 0.7f);

}  // namespace vandrel
