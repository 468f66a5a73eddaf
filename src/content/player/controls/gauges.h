#pragma once

#include "content/kit/screen.h"

namespace vandrel {

class ToolSpeed;

/// Speed, horizon and altitude, in the middle of the bottom edge.
ToolSpeed& AddFlightGauges(Object& group);

/// Gives its needle, whose sweep is from 110 degrees left of upright to 90 right.
Object& AddEngineGauge(Object& parent, const Anchoring& where);

}  // namespace vandrel
