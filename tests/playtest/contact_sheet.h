#pragma once

#include <vector>

#include "platform/picture.h"

namespace vandrel {

/// The pictures in rows of `columns`, the first at the top left, on a pale blue ground that shows
/// through where they are clear. They must all be of one size.
Picture ContactSheet(const std::vector<Picture>& pictures, int columns);

}  // namespace vandrel
