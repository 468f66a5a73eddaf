#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Adds the publisher's services and their screens, as ServiceSettings has them.
void AddPublisherServices(Object& root);

}  // namespace vandrel
