#pragma once

#include <filesystem>

#include "playtest/runner.h"

namespace vandrel {

/// The characters side by side, their movements, and the on-screen controls of each mode.
Case PlayerShots(const std::filesystem::path& folder);

}  // namespace vandrel
