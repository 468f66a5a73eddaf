#pragma once

#include "platform/sky/climate.h"
#include "platform/sky/weather_system.h"
