#pragma once

#include "platform/scene.h"

namespace vandrel {

class Bucket;
class SlungTool;

/// A rope of links below a new rig object under `parent`, with `tool` hung at its end. `Tool` is
/// added to the tool's object, on SlungToolLayer. Until the rig is brought under a helicopter, the
/// rope lies along the ground.
Bucket& AddBucket(Object& parent);

}  // namespace vandrel
