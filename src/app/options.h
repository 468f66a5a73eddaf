#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

#include "platform/math.h"

namespace vandrel {

/// What the command line asked for.
struct Options {
  std::optional<std::filesystem::path> DataFolder;
  Int2 Size{1280, 720};
  bool Fullscreen = false;
  std::optional<uint64_t> Seed;
  bool Developer = false;
  int Mission = 0;  ///< to start in; 0 for none
};

/// The options; or an exit status, when help, the version or a complaint has been printed instead.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace vandrel
