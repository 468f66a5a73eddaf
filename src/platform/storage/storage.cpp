/*
 * Routes the static calls for files and preferences to one open folder shared by the whole
 * process. A Storage swaps in a folder on disk or in memory; its end saves the preferences and
 * swaps in an empty one in memory. Changes to preferences touch only the loaded map until Save,
 * while file calls go to the store as soon as the name has passed its check.
 */
#include "platform/storage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fnmatch.h>

#include "platform/log.h"
#include "platform/storage/preferences_file.h"

namespace vandrel {
namespace {

// The order of the members matters: File refers to the store that Files owns, and Values is loaded
// through File.
struct OpenFolder {
  explicit OpenFolder(std::unique_ptr<FileStore> files = MakeMemoryStore())
      : Files(std::move(files)) {}

  std::unique_ptr<FileStore> Files;
  PreferencesFile File{*Files};
  PreferenceValues Values = File.Load();
};

// Built at the first call, so there is a folder in memory even before a Storage exists.
std::unique_ptr<OpenFolder>& Current() {
  static auto folder = std::make_unique<OpenFolder>();
  return folder;
}

FileStore& Files() { return *Current()->Files; }
PreferenceValues& Values() { return Current()->Values; }

// Refusing a leading dot rules out "..", the lock and the drafts of the disk store. A null
// character would cut the path short in system calls.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.front() != '.' &&
         std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

template <typename Value>
Value Get(std::string_view key, Value fallback) {
  const auto entry = Values().find(key);
  // The type must match exactly: an int 3 asked for as a float gives the fallback.
  const Value* held = entry == Values().end() ? nullptr : std::get_if<Value>(&entry->second);
  return held ? *held : fallback;
}

}  // namespace

std::optional<std::string> SetAside(FileStore& files, const std::string& name) {
  // Without a dot, rfind gives the largest size_t, cut here to the length: "notes" becomes
  // "notes.damaged-1", and "a.b.json" becomes "a.b.damaged-1.json".
  const size_t dot = std::min(name.rfind('.'), name.size());
  std::string aside;
  for (int number = 1; aside.empty() || files.Exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}{}", name.substr(0, dot), number, name.substr(dot));
  }
  return files.Rename(name, aside) ? std::optional(aside) : std::nullopt;
}

std::filesystem::path Storage::DefaultFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  const std::filesystem::path data_home = variable("XDG_DATA_HOME");
  return (data_home.is_absolute() ? data_home : variable("HOME") / ".local/share") / "vandrel";
}

Storage::Storage() { Current() = std::make_unique<OpenFolder>(); }

Storage::Storage(const std::filesystem::path& folder) {
  // The new folder is complete before the old one is dropped, so the old one stays current when
  // FolderInUse is thrown.
  Current() = std::make_unique<OpenFolder>(MakeDiskStore(folder));
}

Storage::~Storage() {
  // Saving comes first, since the swap drops the values and lets go of the folder.
  Preferences::Save();
  Current() = std::make_unique<OpenFolder>();
}

bool DataFolder::Exists(std::string_view name) {
  return IsPlainName(name) && Files().Exists(std::string(name));
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  return IsPlainName(name) ? Files().Read(std::string(name)) : std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  if (IsPlainName(name)) return Files().Write(std::string(name), bytes);
  Log::Error("Cannot save {:?}: not a plain file name", name);
  return false;
}

std::optional<std::string> DataFolder::SetAside(std::string_view name) {
  if (!IsPlainName(name) || !Files().Exists(std::string(name))) return std::nullopt;
  return vandrel::SetAside(Files(), std::string(name));
}

bool DataFolder::Delete(std::string_view name) {
  return IsPlainName(name) && Files().Delete(std::string(name));
}

std::vector<std::string> DataFolder::List(const std::string& pattern) {
  std::vector<std::string> names = Files().Names();
  // Hidden files are left out, so each name listed is one that Read and Delete accept.
  std::erase_if(names, [&](const std::string& name) {
    return !IsPlainName(name) || ::fnmatch(pattern.c_str(), name.c_str(), 0) != 0;
  });
  std::ranges::sort(names);
  return names;
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

// Replaces a value of any type, after which the getter of the old type gives its fallback.
void Preferences::SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }

void Preferences::SetFloat(std::string_view key, float value) {
  if (std::isfinite(value)) Values()[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Values()[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

void Preferences::DeleteKey(std::string_view key) { Values().erase(std::string(key)); }

void Preferences::DeleteAll() { Values().clear(); }

bool Preferences::Save() { return Current()->File.Save(Values()); }

std::optional<std::string> Preferences::TakeSaveTrouble() { return Current()->File.TakeTrouble(); }

}  // namespace vandrel
