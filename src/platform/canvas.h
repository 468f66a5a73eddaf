#pragma once

// Screens. An object with a Canvas covers the window; each object below it has an Element, its
// rectangle, and any of the visuals and controls. Children are drawn over their parent, in order.
// World positions there are window pixels from the lower left; local ones are design units.

#include "platform/canvas/canvas.h"
#include "platform/canvas/controls.h"
#include "platform/canvas/element.h"
#include "platform/canvas/entrance.h"
#include "platform/canvas/keyboard_access.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/pointer_handler.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text_entry_view.h"
#include "platform/canvas/visuals.h"
