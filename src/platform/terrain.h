#pragma once

#include "platform/terrain/terrain.h"
#include "platform/terrain/water.h"
