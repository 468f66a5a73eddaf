#pragma once

#include "services/service_settings.h"

namespace vandrel {

/// From settings.json in the data folder. With none, all is blank; a damaged one is logged in one
/// line, left as it is, and counts as none.
ServiceSettings ReadServiceSettings();

}  // namespace vandrel
