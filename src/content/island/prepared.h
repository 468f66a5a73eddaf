#pragma once

#include <memory>

#include "content/island/statics.h"
#include "platform/terrain/landscape.h"

namespace vandrel::landscaping {

/// All that a scene needs to build the island, kept for the process and never changed.
struct PreparedIsland {
  /// What only the eye needs.
  struct Looks {
    std::shared_ptr<const Landscape> Land;
    std::array<SharedMaterial, kFinishes> Finishes;
    Statics Fixed;
    SharedTexture Map;
  };

  std::shared_ptr<const Plan> Layout;
  SharedMesh RoadSurface;
  bool ForTheEye = false;
  Looks Shown;
};

/// Prepares it on the first call, and once more if it is later wanted for the eye.
const PreparedIsland& Prepared(bool for_the_eye);

}  // namespace vandrel::landscaping
