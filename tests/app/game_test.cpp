#include "app/game.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <unistd.h>

namespace vandrel {
namespace {

/// Exits with 0 when the game cannot start for want of a display and has left no folder.
[[noreturn]] void StartWithNoDisplay(const std::filesystem::path& folder) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  try {
    const Game game({.DataFolder = folder, .Display = WindowSettings{"Vandrel"}});
  } catch (const WindowError&) {
    std::exit(std::filesystem::exists(folder) ? 2 : 0);
  }
  std::exit(1);
}

TEST(GameDeathTest, AStartWithNoDisplayLeavesNoDataFolder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto folder =
      std::filesystem::temp_directory_path() / ("vandrel-no-display-" + std::to_string(getpid()));
  EXPECT_EXIT(StartWithNoDisplay(folder), testing::ExitedWithCode(0), "");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vandrel
