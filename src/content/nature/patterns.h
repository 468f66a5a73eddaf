#pragma once

#include "platform/render/texture.h"

namespace vandrel {

// The pictures that land, water and sky are drawn with. Each is painted once, on whichever thread
// first asks for it.

/// For Landscape::Grain.
const SharedTexture& GroundGrain();
/// For Landscape::GrassTuft.
const SharedTexture& GrassTuft();
/// For Water::Ripples.
const SharedTexture& WaterRipples();
/// For Climate::Clouds.
const SharedTexture& CloudLayer();
/// One heap of cloud, lit from above, for upright particles.
const SharedTexture& CloudHeap();

}  // namespace vandrel
