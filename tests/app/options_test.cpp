/*
 * Checks how the command line's data folder is accepted or refused, by running ParseOptions on
 * made-up arguments. A refusal comes back as an exit code in place of the options.
 */
#include "app/options.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vandrel {
namespace {

// The program's name goes in before any pointer is taken, since an insertion can move the strings
// that argv points into.
std::variant<Options, int> Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "vandrel");
  std::vector<const char*> argv;
  argv.reserve(words.size());
  for (const std::string& word : words) argv.push_back(word.c_str());
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(OptionsTest, AnUnusableDataFolderIsABadOption) {
  const auto file =
      std::filesystem::temp_directory_path() / ("vandrel-options-" + std::to_string(getpid()));
  std::ofstream(file) << "not a folder";
  // Among these are a regular file, a path below that file, and names longer than common file
  // systems allow.
  const std::string bad[] = {"", file.string(), (file / "below").string(), std::string(5000, 'a'),
                             "/tmp/" + std::string(300, 'b')};
  for (const std::string& folder : bad) {
    const auto parsed = Parse({"--data-dir", folder});
    ASSERT_TRUE(std::holds_alternative<int>(parsed)) << folder.substr(0, 80);
    EXPECT_EQ(std::get<int>(parsed), 2);
  }
  std::filesystem::remove(file);
  const auto good = Parse({"--data-dir", "saves/not yet made"});
  ASSERT_TRUE(std::holds_alternative<Options>(good));
  EXPECT_EQ(std::get<Options>(good).DataFolder, "saves/not yet made");
}

}  // namespace
}  // namespace vandrel
