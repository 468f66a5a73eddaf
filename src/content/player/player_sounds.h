#pragma once

#include <vector>

#include "platform/audio.h"

namespace vandrel {

class Object;

/// The sounds of the character, the canopy and the cockpit's switches.
struct PlayerSounds {
  static const PlayerSounds& Get();

  std::vector<AudioClip> Footsteps, Jumps, Landings, Thuds, LowCries, HighCries;
  AudioClip Wind, Splash, CanopyOpens, CanopyCloses, CameraSwoosh;
  AudioClip SwitchOn, SwitchOff, DoorShuts, DoorOpens, BeltFastens, BeltOpens;
};

/// A source that is heard alike everywhere.
AudioSource& AddSpeaker(Object& object, float volume, AudioClip clip = {});

}  // namespace vandrel
