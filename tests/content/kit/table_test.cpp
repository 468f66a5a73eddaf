/*
 * Feeds faulty tables to the reader and checks that the complaint leads an author to the spot.
 * ReadBoats covers values that are malformed or out of range, all within one process.
 * ReadMissionsAndCheck covers keys nobody asked for; that check looks at everything loaded so far,
 * so each case writes its files, reads them and exits in a child process.
 */
#include "content/kit/table.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

namespace vandrel {
namespace {

void ReadBoats(std::string_view text) {
  for (const Table& row : Table::Parse(text, "boats.json")["boats"].Rows()) {
    // Mass is the one required entry. The others may be absent, and the type of their default
    // decides what a present value must be.
    row["mass"].Float(100, 5000);
    row.Or("paint", kWhite);
    row.Or("grip", Curve());
    row.Or("bow", Vec3());
    row.Or("crew", 1, 1, 12);
  }
}

TEST(Table, ABrokenOneNamesTheFileTheEntryAndWhatWasExpected) {
  // The texts are fragments of the message, so a case states only the part it is about. The value
  // 1e39 fits a double but not a float, whose largest is about 3.4e38, so it has to be refused
  // rather than become infinity.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"boats": [{"mass": 200}, {"mass": "heavy"}]})",
       R"(boats.json: boats[1].mass: expected a number, found "heavy")"},
      {R"({"boats": [{"mass": 5}]})", "boats[0].mass: expected a number from 100 to 5000, found 5"},
      {R"({"boats": [{}]})", R"(boats[0]: expected an entry "mass")"},
      {R"({"boats": [{"mass": 200, "paint": "#12345g"}]})", "boats[0].paint: expected a colour"},
      {R"({"boats": [{"mass": 200, "grip": [[1, 0], [1, 1]]}]})", "keys that rise in x"},
      {R"({"boats": {}})", "boats: expected a list"},
      {R"({"boats": [{"mass": 200, "crew": 40}]})", "crew: expected a whole number from 1 to 12"},
      {R"({"boats": [{"mass": 1e39}]})", "boats[0].mass: expected a finite number, found 1e+39"},
      {R"({"boats": [{"mass": 200, "bow": [0, -1e39, 0]}]})", "bow[1]: expected a finite number"},
      {R"({"boats": [{"mass": 200, "grip": [[0, 1], [1e39, 1]]}]})", "expected a finite number"},
      {"[" + std::string(100, '[') + "]", "boats.json: lists and objects nested deeper than 16"},
      {"{\n\"boats\": [,]}", "boats.json: parse error at line 2"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { ReadBoats(each.first); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr(each.second)));
  }
}

/// Reads two missions as the game does: one load for the definitions and one for the spawns, so
/// that what is asked adds up over both. Then exits with the check's complaint, if any.
[[noreturn]] void ReadMissionsAndCheck(const std::string& first, const std::string& second) {
  // The process id keeps children that run at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vandrel-tables-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "a.json") << first;
  std::ofstream(folder / "b.json") << second;
  // Must come before the first Load, which finds the files through this variable.
  setenv("VANDREL_ASSETS", folder.c_str(), 1);
  for (const char* file : {"a.json", "b.json"}) {
    const Table mission = Table::Load(file);
    mission["name"].As<std::string>();
    // Asking with a default makes the key known even where the file lacks it, which is why
    // max_speed appears in the expected complaint about b.json.
    mission.Or("max_speed", 0.0f);
  }
  // A second load of a.json asks only for the spawn. The good case passes only if this is added to
  // what the first load asked.
  Table::Load("a.json")["spawn"]["at"].As<Vec3>();
  int status = 0;
  try {
    Table::RefuseUnasked();
  } catch (const TableError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    status = 1;
  }
  // Removed by hand because std::exit does not run the destructors of locals.
  std::filesystem::remove_all(folder);
  std::exit(status);
}

// In a process of its own, as the check covers every table that the process has loaded.
TEST(TableDeathTest, AKeyThatNoReaderAsksForStopsTheStart) {
  // This style starts the test program afresh for each case, whereas a plain fork would inherit
  // the tables its parent had loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string good = R"({"name": "A", "spawn": {"at": [1, 2, 3]}})";
  EXPECT_EXIT(ReadMissionsAndCheck(good, R"({"name": "B", "max_speed": 9})"),
              testing::ExitedWithCode(0), "");
  // Here b.json has two unknown keys, and the pattern expects max_sped first. Its list of known
  // keys has no spawn, though a.json was asked for one: keys are kept per file.
  EXPECT_EXIT(ReadMissionsAndCheck(good, R"({"name": "B", "max_sped": 9, "spawn": {"x": 1}})"),
              testing::ExitedWithCode(1),
              "^b.json: max_sped: expected one of the keys max_speed, name, found an unknown key");
  EXPECT_EXIT(ReadMissionsAndCheck(R"({"name": "A", "spawn": {"at": [1, 2, 3], "stnd": 1}})",
                                   "{\"name\": \"B\"}"),
              testing::ExitedWithCode(1),
              "^a.json: spawn.stnd: expected one of the keys at, found an unknown key");
}

}  // namespace
}  // namespace vandrel
