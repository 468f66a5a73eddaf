#pragma once

#include "content/kit/table.h"
#include "platform/audio.h"

namespace vandrel {

/// The sounds that do not depend on the engine. Each is levelled to be played at full volume.
struct VehicleSoundSet {
  AudioClip Wind, WaterRush, TyreRumble;  ///< loops
  AudioClip BrakeSqueal, Touchdown, GearMotor;
  AudioClip Explosion, Crunch, Splash;
};

const VehicleSoundSet& VehicleSounds();

enum class EngineKind { Piston, Turboprop, Jet };

struct EngineSounds {
  AudioClip Start;    ///< its last 40% is steady, so that it can be held
  AudioClip Running;  ///< a loop
};

/// `hertz` is the beat of a piston engine or a propeller, or the whine of a jet.
EngineSounds MakeEngineSounds(EngineKind kind, float hertz);

/// From {"kind": "piston" | "turboprop" | "jet", "hertz": ...}.
EngineSounds ReadEngineSounds(const Table& entry);

/// A source on a child of its own. It is heard from the vehicle, so one that flies on empty fades.
AudioSource& AddSound(Object& body, AudioClip clip);
AudioSource& AddLoop(Object& body, AudioClip clip);

}  // namespace vandrel
