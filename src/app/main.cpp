/*
 * Turns the command line into settings, plays one game to its end and gives the shell its exit
 * status.
 */
#include <cstdlib>
#include <random>

#include "app/allocator.h"
#include "app/game.h"
#include "app/options.h"

namespace vandrel {
namespace {

GameSettings SettingsFor(const Options& options) {
  return {
      .Engine = {.Seed = options.Seed.value_or(std::random_device()()),
                 .PrepareInBackground = true},
      .DataFolder = options.DataFolder ? *options.DataFolder : Storage::DefaultFolder(),
      .Display = WindowSettings{"Vandrel", options.Size, options.Fullscreen},
      .Sound = true,
      .Developer = options.Developer,
      .Mission = options.Mission,
  };
}

}  // namespace
}  // namespace vandrel

int main(int argc, char** argv) {
  using namespace vandrel;
  try {
    const auto parsed = ParseOptions(argc, argv);
    // Help, the version and a usage complaint arrive as the exit status itself, before any game is
    // made.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    // Comes first because the game's constructor already loads content and allocates.
    TuneAllocator();
    Game(SettingsFor(std::get<Options>(parsed))).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vandrel: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
