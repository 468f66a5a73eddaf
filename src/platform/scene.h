#pragma once

#include "platform/log.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
