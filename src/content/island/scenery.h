#pragma once

#include "content/island/cover.h"
#include "content/island/plan.h"
#include "platform/terrain/landscape.h"

namespace vandrel::landscaping {

// What is made from a finished plan for the eye. All of it is plain data.

/// For Landscape::Colors.
Picture PaintGround(const Plan& plan, const Cover& cover);

/// Fills in the landscape's trees and their shapes.
void GrowTrees(Landscape& land, Plan& plan, const Cover& cover, const Table& countryside);

/// The map's sides, in pixels.
inline constexpr Int2 kMapPixels{1024};

Picture PaintMap(const Plan& plan, const Picture& ground);

SharedMaterial MakeFinish(Finish finish);

}  // namespace vandrel::landscaping
