#pragma once

// Sound. All that the game can read here follows the frames' real time and never the device, so a
// run is the same with speakers and without. The time scale does not touch it.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
