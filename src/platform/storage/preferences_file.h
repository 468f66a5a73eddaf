#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/file_store.h"

namespace vandrel {

using PreferenceValues = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

/// Keeps the preferences in one JSON file, with the save before it as a spare.
class PreferencesFile {
 public:
  explicit PreferencesFile(FileStore& files) : files_(files) {}

  /// The newest good copy, or no values. A damaged file is set aside.
  PreferenceValues Load();
  bool Save(const PreferenceValues& values);

  /// Why a save failed, once for each kind of failure, in the order met.
  std::optional<std::string> TakeTrouble();

 private:
  std::optional<PreferenceValues> ReadOrSetAside(const std::string& name);
  bool Fail(const std::string& reason);

  FileStore& files_;
  std::optional<PreferenceValues> saved_;  ///< what the main file is known to hold
  bool blocked_ = false;                   ///< a damaged file is in the way and cannot be moved
  std::vector<std::string> troubles_;
  size_t told_ = 0;  ///< of the troubles
};

}  // namespace vandrel
