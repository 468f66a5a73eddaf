#pragma once

#include "platform/scene.h"

namespace vandrel {

class Aimant;
class Bucket;
class CanMagnet;
class DockerEnd;

// Each tool hangs at the end of a rope, on a rig of its own below `parent`. Until the rig is
// brought under a helicopter, the rope lies along the ground.

Bucket& AddBucket(Object& parent);
Aimant& AddMagnet(Object& parent);

/// A shipping container `length` metres long, in a paint of its own, that the magnet can carry.
CanMagnet& AddContainer(Object& parent, const Pose& at, float length, int paint);

/// A square platform `size` metres across, on which loads are set down.
DockerEnd& AddPlatform(Object& parent, const Pose& at, float size);

}  // namespace vandrel
