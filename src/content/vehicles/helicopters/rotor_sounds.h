#pragma once

#include "content/kit/table.h"
#include "platform/audio.h"

namespace vandrel {

struct RotorSounds {
  AudioClip Start, Running, Stop;  ///< the middle one is a loop
};

/// From {"beat": blades passing in a second, "hertz": a turbine's whine or, below 200, a piston
/// engine's beat}.
RotorSounds ReadRotorSounds(const Table& entry);

/// A loop of blades striking something hard.
const AudioClip& RotorStrikeSound();

}  // namespace vandrel
