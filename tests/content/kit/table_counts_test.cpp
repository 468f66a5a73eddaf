// The rules count on so many characters, missions and hidden stars; a table with fewer stops the
// start rather than leaving the world without a player.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content/missions/hidden_star_field.h"
#include "content/missions/mission_list.h"
#include "content/player/characters.h"
#include "platform/scene.h"

namespace vandrel {
namespace {

/// Reads a tables folder that holds only `file`, and exits with 1 and the complaint.
template <class Read>
[[noreturn]] void ReadAlone(const std::string& file, const std::string& text, Read read) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("vandrel-counts-" + std::to_string(getpid()));
  std::filesystem::create_directories((folder / file).parent_path());
  std::ofstream(folder / file) << text;
  setenv("VANDREL_ASSETS", folder.c_str(), 1);
  int status = 0;
  try {
    read();
  } catch (const TableError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    status = 1;
  }
  std::filesystem::remove_all(folder);
  std::exit(status);
}

TEST(TableCountsDeathTest, ATableWithTooFewRowsStopsTheStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReadAlone("characters.json", R"({"characters": [{}, {}, {}, {}, {}, {}, {}]})",
                        [] { CharacterRows(); }),
              testing::ExitedWithCode(1), "characters.json: characters: expected 8 characters");
  EXPECT_EXIT(ReadAlone("missions/order.json", R"(["flight_school"])", [] { MissionTables(); }),
              testing::ExitedWithCode(1), "order.json: expected the files of at least 20 missions");
  EXPECT_EXIT(ReadAlone("hidden_stars.json", "[[0, 0, 0]]",
                        [] {
                          const Runtime runtime;
                          AddHiddenStars(Instantiate({"Stars", [](Object&) {}}));
                        }),
              testing::ExitedWithCode(1), "hidden_stars.json: expected 90 hidden stars");
}

}  // namespace
}  // namespace vandrel
