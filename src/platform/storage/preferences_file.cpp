/*
 * Turns the preference map into JSON and back, and keeps two copies on file. Load notes in saved_
 * what the main file held; Save writes saved_ to the spare, then the new values to the main file,
 * and only then moves saved_ on. Load has to come first, as without it the old save is not known
 * and gets no spare. Failures become phrases that wait for TakeTrouble.
 */
#include "platform/storage/preferences_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/encoding.h"
#include "platform/log.h"

namespace vandrel {
namespace {

using Json = nlohmann::json;

constexpr char kMainFile[] = "preferences.json";
constexpr char kSpareFile[] = "preferences.previous.json";

// Compared as doubles, which hold the limits of int and float exactly: 3000000000 is an integer in
// JSON but above 2147483647, so it does not fit an int.
template <typename Number>
bool Fits(const Json& value) {
  return value.get<double>() >= std::numeric_limits<Number>::lowest() &&
         value.get<double>() <= std::numeric_limits<Number>::max();
}

/// A save is one flat object of a few kilobytes, and the promotion list that it keeps.
constexpr JsonBounds kSaveBounds{.MostBytes = size_t{8} << 20, .MostDepth = 1};

// One value of another kind, such as true, null or a number out of range, refuses the whole text,
// so a save is taken whole or not at all.
std::optional<PreferenceValues> Parse(const std::string& text) {
  try {
    CheckJsonBounds(text, kSaveBounds);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  PreferenceValues values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && Fits<int>(value)) {
      values[key] = value.get<int>();
    } else if (value.is_number_float() && Fits<float>(value)) {
      values[key] = value.get<float>();
    } else {
      return std::nullopt;
    }
  }
  return values;
}

/// What a player can do something about, from the reason that a write left in errno.
std::string Kind(int reason) {
  switch (reason) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "the disk is full";
    case EROFS:
    case EACCES:
    case EPERM:
    case ENOENT:
    case ENOTDIR:
      return "the data folder cannot be written to";
    default:
      return std::strerror(reason);
  }
}

std::string Print(const PreferenceValues& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    // A float keeps its decimal point, 2 becoming 2.0, which is how Parse tells it from an int.
    json[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  return json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

PreferenceValues PreferencesFile::Load() {
  saved_ = ReadOrSetAside(kMainFile);
  const std::optional<PreferenceValues> spare = ReadOrSetAside(kSpareFile);
  // saved_ stays empty when the spare steps in, so the next Save rewrites the main file and leaves
  // the good spare alone.
  return saved_.value_or(spare.value_or(PreferenceValues{}));
}

bool PreferencesFile::Save(const PreferenceValues& values) {
  if (values == saved_) return true;
  if (blocked_) {
    Log::Error("Cannot save the preferences: a damaged file is in the way");
    return Fail("a damaged save is in the way");
  }
  const std::string text = Print(values);
  if (text.size() > kSaveBounds.MostBytes) {
    Log::Error("Cannot save the preferences: {} bytes would be refused at the next start",
               text.size());
    return Fail("the save has grown too large");
  }
  // The spare comes from memory, so damage to the main file since the load cannot spread to it.
  if (saved_ && !files_.Write(kSpareFile, Print(*saved_))) return Fail(Kind(errno));
  if (!files_.Write(kMainFile, text)) return Fail(Kind(errno));
  saved_ = values;
  return true;
}

bool PreferencesFile::Fail(const std::string& reason) {
  // Reasons are compared by their text and never removed, so a full disk met at ten saves is told
  // once.
  if (std::ranges::find(troubles_, reason) == troubles_.end()) troubles_.push_back(reason);
  return false;
}

std::optional<std::string> PreferencesFile::TakeTrouble() {
  if (told_ == troubles_.size()) return std::nullopt;
  return troubles_[told_++];
}

std::optional<PreferenceValues> PreferencesFile::ReadOrSetAside(const std::string& name) {
  if (!files_.Exists(name)) return std::nullopt;
  // A file that exists but cannot be read counts as damaged, as empty text is no JSON object.
  if (auto values = Parse(files_.Read(name).value_or(""))) return values;

  if (const std::optional<std::string> aside = SetAside(files_, name)) {
    Log::Warning("{} is damaged and was set aside as {}", name, *aside);
  } else {
    Log::Warning("{} is damaged and cannot be set aside", name);
    blocked_ = true;
  }
  return std::nullopt;
}

}  // namespace vandrel
