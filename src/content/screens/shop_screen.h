#pragma once

#include "platform/scene.h"

namespace vandrel {

class ShopUI;

/// The coin shop, closed. Its object covers the canvas.
ShopUI& AddShop(Object& canvas);

}  // namespace vandrel
