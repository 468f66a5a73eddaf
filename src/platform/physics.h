#pragma once

/// Rigid bodies, colliders, triggers, joints, wheels and casts. It needs no device, so the same
/// simulation runs with a window and without one.

#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/height_field.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
