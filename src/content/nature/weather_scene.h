#pragma once

#include "world/weather_change.h"

namespace vandrel {

/// Adds the sky, the weather and the drifting clouds to a scene that is being built: a fine
/// morning, with the clock running and the weather holding until it is told to change. The object
/// of its weather system has a child "Dome".
WeatherChange& AddWeather(Object& scene);

/// Makes an object that is being built the mouth of a cooling tower of that radius.
void AddSteamPlume(Object& mouth, WeatherChange& weather, float radius);

/// Lightning and thunder round the chase camera's target, for as long as it is active.
Template StormEffects();

}  // namespace vandrel
