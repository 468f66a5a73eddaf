/*
 * Checks that preferences and data files outlast quitting, kills, full disks and damaged files,
 * using real files in a temporary folder. An open Storage is what the static Preferences and
 * DataFolder calls act on, and its destructor saves; tests therefore close one and open another to
 * see what reached the disk. A folder admits one Storage at a time, so each has to end before the
 * next one opens or a child process uses the folder.
 */
#include "platform/storage.h"

#include <csignal>
#include <fstream>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vandrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class StorageTest : public testing::Test {
 protected:
  ~StorageTest() override { fs::remove_all(root_); }

  void SaveCoins(int coins) {
    const Storage storage(folder_);
    Preferences::SetInt("coins", coins);
  }

  int LoadCoins() {
    const Storage storage(folder_);
    // No test saves a negative count, so -1 means that nothing was loaded.
    return Preferences::GetInt("coins", -1);
  }

  enum class Outcome { Killed, Finished, CannotTrace };

  /// Saves in a child process, which is killed on its way into or out of a system call.
  Outcome SaveCoinsUntilStop(int coins, int stops) {
    // The child stops itself before saving, and the parent resumes it as often as stops says. With
    // 0 it is killed before Save begins; with 3 it is resumed three times and killed at the fourth
    // stop.
    const pid_t child = fork();
    if (child == 0) {
      const Storage storage(folder_);
      Preferences::SetInt("coins", coins);
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
      raise(SIGSTOP);
      Preferences::Save();
      // Leaves without running destructors, as the end of storage would save once more.
      _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
      if (stops-- > 0) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
      } else {
        kill(child, SIGKILL);
      }
    }
    if (WIFSIGNALED(status)) return Outcome::Killed;
    return WEXITSTATUS(status) == 0 ? Outcome::Finished : Outcome::CannotTrace;
  }

  const fs::path root_ =
      fs::temp_directory_path() / ("vandrel-storage-" + std::to_string(getpid()));
  const fs::path folder_ = root_ / "data";
};

TEST_F(StorageTest, QuittingKeepsEveryValueWithItsType) {
  {
    const Storage storage(folder_);
    Preferences::SetInt("least", std::numeric_limits<int>::min());
    Preferences::SetFloat("whole", 3);
    Preferences::SetFloat("x", 0.1f);
    // Not a number must not replace the 0.1 set before it.
    Preferences::SetFloat("x", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetString("text", "\"é\"\n");
    Preferences::SetString("not UTF-8", "\xff");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
  }
  EXPECT_FALSE(Preferences::HasKey("whole"));
  {
    const Storage storage(folder_);
    EXPECT_EQ(Preferences::GetInt("least"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("whole"), 3);
    // Saved as a float, it must not come back as an int, so the fallback 7 is returned.
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("x"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "\"é\"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    Preferences::DeleteAll();
  }
  const Storage storage(folder_);
  EXPECT_FALSE(Preferences::HasKey("whole"));
}

TEST_F(StorageTest, AKillAtAnyMomentOfASaveLosesAtMostThatSave) {
  Outcome outcome = Outcome::Killed;
  int kills_that_lost_it = 0;
  for (int stops = 0; outcome == Outcome::Killed; ++stops) {
    // Each round saves new numbers, 6 then 7 for stops = 3, so a value left from an earlier round
    // cannot pass for a result.
    const int before = 2 * stops, after = before + 1;
    SaveCoins(before);
    outcome = SaveCoinsUntilStop(after, stops);
    if (outcome == Outcome::CannotTrace) GTEST_SKIP() << "This system forbids ptrace";
    const int found = LoadCoins();
    ASSERT_TRUE(found == after || (found == before && outcome == Outcome::Killed)) << stops;
    kills_that_lost_it += found == before;
  }
  // Shows that enough kills struck before the new save took effect; otherwise the loop might have
  // tested nothing.
  EXPECT_GT(kills_that_lost_it, 8);
  const Storage storage(folder_);
  EXPECT_THAT(DataFolder::List("*damaged*"), IsEmpty());
}

TEST_F(StorageTest, AFullDiskIsReportedAndTheSaveIsTriedAgain) {
  SaveCoins(1);
  const Storage storage(folder_);
  const auto old_file = DataFolder::Read("preferences.json");
  Preferences::SetString("long", std::string(500, 'x'));

  // Without this, writing past the size limit would end the process instead of making the write
  // fail.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  for (const rlim_t room : {0, 5, 100}) {
    // Only the soft limit drops; with the hard limit kept, the old value can be restored.
    const rlimit full{room, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_FALSE(saved);
    EXPECT_EQ(DataFolder::Read("preferences.json"), old_file);
  }
  // Three failed saves of one kind leave a single report.
  EXPECT_EQ(Preferences::TakeSaveTrouble(), "the disk is full");
  EXPECT_EQ(Preferences::TakeSaveTrouble(), std::nullopt) << "once for each kind";
  EXPECT_TRUE(Preferences::Save());
  EXPECT_THAT(*DataFolder::Read("preferences.json"), testing::HasSubstr("xxx"));
}

TEST_F(StorageTest, EachDamagedFileIsSetAsideAndTheSaveBeforeItIsUsed) {
  const std::vector<std::string> damage = {
      "",
      "{\"coins\": 2",
      std::string(64, '\0'),
      "\xff\xfe junk",
      "[1]",
      "{\"coins\": [2]}",
      "{\"coins\": 99999999999}",
      std::string(100000, '['),
      "{\"coins\": 3, \"long\": \"" + std::string(9 << 20, 'x') + "\"}"};
  for (const std::string& bytes : damage) {
    SaveCoins(1);
    // The second save moves 1 into the previous file, so once the newest file is damaged, 1 is the
    // value to fall back on.
    SaveCoins(2);
    std::ofstream(folder_ / "preferences.json") << bytes;
    EXPECT_EQ(LoadCoins(), 1) << bytes;
  }
  const Storage storage(folder_);
  std::vector<std::string> kept;
  for (const auto& name : DataFolder::List("*damaged*")) kept.push_back(*DataFolder::Read(name));
  // Each damaged file is kept under its own name with its bytes unchanged, and List gives them in
  // the order of the damage.
  EXPECT_EQ(kept, damage);
}

TEST_F(StorageTest, TheGameStartsWithNoGoodCopyAndWithNoUsableFolder) {
  SaveCoins(1);
  std::ofstream(folder_ / "preferences.json") << "junk";
  std::ofstream(folder_ / "preferences.previous.json") << "junk";
  EXPECT_EQ(LoadCoins(), -1);

  const Storage storage(folder_ / "preferences.json" / "under a file");
  Preferences::SetInt("coins", 5);
  EXPECT_FALSE(Preferences::Save());
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
  EXPECT_EQ(Preferences::TakeSaveTrouble(), "the data folder cannot be written to");
}

TEST_F(StorageTest, ASaveTooLargeToLoadAgainIsNotWritten) {
  SaveCoins(1);
  {
    const Storage storage(folder_);
    Preferences::SetInt("coins", 2);
    Preferences::SetString("long", std::string(9 << 20, 'x'));
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::TakeSaveTrouble(), "the save has grown too large");
  }
  // Refusing the whole save loses coins = 2 as well, but leaves a file that can be loaded.
  EXPECT_EQ(LoadCoins(), 1);
  const Storage storage(folder_);
  EXPECT_THAT(DataFolder::List("*damaged*"), IsEmpty());
}

TEST_F(StorageTest, ADraftIsNeverWrittenThroughALink) {
  SaveCoins(1);
  const fs::path outside = root_ / "outside.json";
  std::ofstream(outside) << "theirs";
  // Links wait at the names used for drafts. Opening one for writing would follow it and overwrite
  // outside.json; renaming it into place would leave a link as the save.
  fs::create_symlink(outside, folder_ / ".preferences.json.tmp");
  fs::create_symlink(outside, folder_ / ".preferences.previous.json.tmp");
  SaveCoins(2);
  EXPECT_EQ(LoadCoins(), 2);
  EXPECT_FALSE(fs::is_symlink(folder_ / "preferences.json"));
  EXPECT_FALSE(fs::is_symlink(folder_ / "preferences.previous.json"));
  std::ifstream kept(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "theirs");
}

TEST_F(StorageTest, TwoGamesNeverShareAFolder) {
  {
    const Storage first(folder_);
    // The lock has to hold within one process too, not just between two.
    EXPECT_THAT([&] { const Storage second(folder_); },
                testing::ThrowsMessage<FolderInUse>(
                    testing::EndsWith("data is in use by another copy of the game")));
    EXPECT_THAT(DataFolder::List(), IsEmpty()) << "the lock file is not one of the game's";
  }
  EXPECT_NO_THROW(const Storage again(folder_));
}

TEST_F(StorageTest, FilesStayInsideTheFolderOnBothBackEnds) {
  for (const bool on_disk : {true, false}) {
    const Storage storage = on_disk ? Storage(folder_) : Storage();
    // The length is given because a plain literal would end at the zero byte.
    const std::string bytes("a\0b", 3);
    for (const char* name : {"tile_2", "tile_1", "other"}) DataFolder::Write(name, bytes);
    EXPECT_EQ(DataFolder::Read("tile_1"), bytes);
    EXPECT_THAT(DataFolder::List("tile_?"), ElementsAre("tile_1", "tile_2"));
    EXPECT_TRUE(DataFolder::Delete("tile_1"));
    EXPECT_EQ(DataFolder::Read("tile_1"), std::nullopt);

    const fs::path outside = root_ / "out";
    // The last name leads back to a file inside the folder, but is refused like the rest.
    for (const char* name : {"", "..", "../out", outside.c_str(), "../data/other"}) {
      EXPECT_FALSE(DataFolder::Write(name, "x")) << name;
      EXPECT_EQ(DataFolder::Read(name), std::nullopt) << name;
    }
  }
}

}  // namespace
}  // namespace vandrel
