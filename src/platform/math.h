#pragma once

// Space is left-handed: x right, y up, z forward. Units are metres, seconds and degrees.

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"
