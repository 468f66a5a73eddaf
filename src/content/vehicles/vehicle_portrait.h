#pragma once

#include <functional>

#include "platform/picture.h"
#include "platform/scene.h"

namespace vandrel {

struct PortraitView {
  Int2 Size{512, 288};
  float Bearing = -42;   ///< degrees from the nose round to the camera; negative is the left side
  float Elevation = 16;  ///< degrees
};

/// The model that `build` adds to an object, filling the picture, on a clear background.
Picture PhotographVehicle(const std::function<void(Object&)>& build, const PortraitView& view = {});

}  // namespace vandrel
