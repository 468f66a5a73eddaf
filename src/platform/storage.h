#pragma once

// What outlives a run: the player's preferences and the files of the data folder.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

/// Another game holds the data folder.
class FolderInUse : public std::runtime_error {
 public:
  explicit FolderInUse(const std::filesystem::path& folder)
      : std::runtime_error("the data folder " + folder.string() +
                           " is in use by another copy of the game") {}
};

/// Opens a data folder and loads its preferences; saves them again when it ends. There is one at a
/// time. Without one, files and preferences are kept in memory.
class Storage {
 public:
  /// "vandrel" in the user's XDG data folder.
  static std::filesystem::path DefaultFolder();

  /// Starts empty and touches no disk.
  Storage();
  /// Creates `folder` if need be, and holds it until the end. Throws FolderInUse if another game
  /// holds it; any other trouble with it is logged, and never stops the start.
  explicit Storage(const std::filesystem::path& folder);
  ~Storage();

  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
};

/// The files of the data folder. A `name` is a plain file name: one that could lead anywhere else,
/// as a name from a server might, is refused.
class DataFolder {
 public:
  static bool Exists(std::string_view name);
  static std::optional<std::string> Read(std::string_view name);
  /// All or nothing: a failure is logged and leaves the old file whole.
  static bool Write(std::string_view name, std::string_view bytes);
  static bool Delete(std::string_view name);
  /// Moves a damaged file out of the way, never overwriting another, and returns its new name.
  static std::optional<std::string> SetAside(std::string_view name);
  /// Sorted names that match `pattern`, with the wildcards * and ?.
  static std::vector<std::string> List(const std::string& pattern = "*");
};

/// The saved game: values by key. A key that is missing, or of another type, gives the fallback.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  /// A value that is not finite is ignored.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Free when nothing has changed. A failure is logged and leaves the last save whole; the next
  /// save tries again.
  static bool Save();

  /// Why saving failed, in words for the player ("the disk is full"): once for each kind of
  /// failure that this folder has met, then nothing.
  static std::optional<std::string> TakeSaveTrouble();
};

}  // namespace vandrel
