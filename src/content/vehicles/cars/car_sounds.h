#pragma once

#include "platform/audio.h"

namespace vandrel {

struct CarSounds {
  AudioClip Running;  ///< a loop whose pitch follows the revs
  AudioClip Start;
};

/// `hertz` is the firing beat at the loop's own pitch; `growl` from 0 (a hum) to 1 (a rumble).
CarSounds MakeCarSounds(float hertz, float growl);

/// Loops and one-shots that every car shares.
struct CarSharedSounds {
  AudioClip Skid;  ///< a loop
  AudioClip DoorOpen, DoorClose;
};

const CarSharedSounds& SharedCarSounds();

}  // namespace vandrel
