#pragma once

#include "platform/scene.h"

namespace vandrel {

class CanadairFire;
class CanadairFireGroup;

/// A fire `size` metres across on the ground at `at`: flames, embers, smoke and its roar, a column
/// of air above it for the bucket, and its deadly core "FireCol".
CanadairFire& AddFire(Object& container, Vec3 at, float size);

/// A patch of burning forest `size` metres across, for the water bomber to put out.
CanadairFireGroup& AddFireGroup(Object& container, Vec3 at, float size);

}  // namespace vandrel
