#pragma once

#include "content/island/atlas.h"
#include "platform/render/material.h"
#include "platform/scene.h"

namespace vandrel {

class Terrain;

/// Works the island out from assets/island, once for the process. Any thread may call it, to have
/// the work done before the scene is built. Without `for_the_eye` it leaves out all that is only
/// drawn; what is solid and where things are come out the same.
void PrepareIsland(bool for_the_eye);

/// Where everything is: `Island().Place("middle.apron.1")`. It prepares the island if need be.
const Atlas& Island();

/// What the scene has to wire up.
struct IslandObjects {
  Terrain& Land;
  Object& Waters;         ///< holds the drawn sea and lake, and their solid boxes
  Object& Details;        ///< scenery that is only for the eye, which low quality may switch off
  SharedMaterial Houses;  ///< the walls of the houses; none when nothing is drawn
};

/// Adds the land, the water and all that stands on them to a scene that is being built. Add the
/// weather first, or the cooling towers give off no steam.
IslandObjects BuildIsland(Object& scene);

/// The island from above with north (+z) up, out to kMapReach each way. It is a single pixel of sea
/// when nothing is drawn.
SharedTexture IslandMap();

}  // namespace vandrel
