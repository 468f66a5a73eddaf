#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace vandrel {

class WeaponSystem;

/// The pod of four rockets that hangs below the player's helicopter, with its sight, below `root`.
/// Its rockets home on the pod's Targets.
WeaponSystem& AddRocketPod(Object& root);

/// A fireball, sparks and a fire that burns on, under a pall of smoke, with a blackened scorch on
/// the ground: for a target that blows up.
Template BigBlast(float size);

/// The alarm of a chase, a loop that waits to be played.
AudioSource& AddAlarm(Object& parent);

}  // namespace vandrel
