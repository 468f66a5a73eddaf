#pragma once

#include "platform/particles/particle_settings.h"
#include "platform/particles/particle_system.h"
