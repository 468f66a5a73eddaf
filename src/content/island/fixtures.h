#pragma once

#include "content/island/plan.h"
#include "platform/scene.h"

namespace vandrel {

/// The layer whose culling distance suits a sight.
int LayerOf(Sight seen);

/// The solids of every prop, and whole those that a vehicle can knock about.
void AddProps(Object& parent, const Plan& plan, bool draws);

/// What turns, blinks or steams. That which low quality can do without goes under `details`.
void AddFixtures(Object& parent, Object& details, const Plan& plan);

}  // namespace vandrel
