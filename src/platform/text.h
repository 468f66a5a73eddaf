#pragma once

#include "platform/text/text_layout.h"
#include "platform/text/text_style.h"
#include "platform/text/world_text.h"
