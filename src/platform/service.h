#pragma once

// What all outside services share: the choice of a back end, and the way back to the main thread.

#include "platform/service/back_end.h"
#include "platform/service/main_thread.h"
