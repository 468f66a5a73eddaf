/*
 * Checks that a Game can be started twice in one process with its click sound in place, and that
 * absurd figures in a save are brought into range.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game.h"
#include "core/config.h"
#include "core/utils.h"

namespace vandrel {
namespace {

// Each game does its start-up work again: the click of the last one went with its objects.
TEST(StartUpTest, AGameStartedAfterAnotherHasItsOwnClick) {
  for (int run = 0; run < 2; ++run) {
    Game game({});
    for (int frame = 0; frame < 10; ++frame) game.Loop().Frame();
    EXPECT_TRUE(Config::MyAudioClic) << "in run " << run;
  }
}

TEST(StartUpTest, AnEndlessFlightTimeInASaveStaysAPositiveFigure) {
  // The process id keeps test runs that overlap out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("vandrel-start-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "preferences.json") << R"({"flighttime": 3e38, "distancekm": -3e38})";
  {
    Game game({.DataFolder = folder});
    for (int frame = 0; frame < 10; ++frame) game.Loop().Frame();
    // The time reads as 1e10 seconds would: 2777777 whole hours leave 2800 seconds, which is 46
    // whole minutes.
    EXPECT_EQ(Utils::FormatSecondsHM(Config::StatTimeflight), "2777777h46m");
    EXPECT_EQ(Config::StatDistance, 0);
  }
  // The formatter must cope with the raw figure too, without showing a minus sign in front.
  EXPECT_EQ(Utils::FormatSecondsHM(3e38f).front(), '2');
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vandrel
