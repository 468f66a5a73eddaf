#pragma once

#include "platform/scene.h"

namespace vandrel {

class Menu46;

/// Every screen of the main menu. The caller adds what flies behind it.
Menu46& AddMenuScreens(Object& scene);

}  // namespace vandrel
