/*
 * Runs the cross-promotion service from start to quit: one instance waits for the store, restores
 * the stored advert list, starts the download and saves the result. Until StoreInitializeFinished
 * sets storeSupportsIAS, the frame, pause and quit handlers do nothing. Ordinary saves wait on a
 * countdown in frames, while a pause or quit writes at once. The list is stored as Base64 text in
 * the preferences, and text that cannot be decoded gives an empty list for the download to fill.
 */
#include "services/crosspromo/ias_manager.h"

#include <cctype>

#include "platform/application.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/cross_platform_manager.h"
#include "services/native/tamsel_core.h"

namespace vandrel {
namespace {

constexpr const char* kStoredListKey = "IASAdvertData";
constexpr const char* kGamesLoggedKey = "IASTotalGamesLogged";
constexpr int kSaveDelay = 200;  ///< frames
constexpr int kStartDelay = 20;  ///< frames after the store is known

std::string Lower(std::string text) {
  // tolower is undefined for a negative char, hence the cast to unsigned first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

void IAS_Manager::Detail(const std::string& line) const {
  if (advancedLogging) Log::Info("{}", line);
}

// The analytics report is sent in any case; the log line appears only with advancedLogging.
void IAS_Manager::Problem(const std::string& crash_text, const std::string& detail_text) const {
  FirebaseAnalyticsManager::LogError(crash_text);
  if (advancedLogging) Log::Error("{}", detail_text);
}

// Gives null until the store is known, even when the instance exists.
IAS_Manager* IAS_Manager::Ready() {
  return instance && instance->storeSupportsIAS ? instance.Get() : nullptr;
}

void IAS_Manager::OnWake() {
  // A second instance removes itself before it subscribes to anything, so events are not handled
  // twice.
  if (instance && instance.Get() != this) return Remove();
  instance = this;
  rotation_ = Random(static_cast<uint64_t>(Time::Date().time_since_epoch().count()));
  CrossPlatformManager::OnStoreInitializeFinished.Subscribe(
      *this, &IAS_Manager::OnStoreInitializeFinished);
  Application::Get().Paused.Subscribe(*this, &IAS_Manager::OnPause);
  Application::Get().Quitting.Subscribe(*this, &IAS_Manager::OnQuit);
}

void IAS_Manager::OnStoreInitializeFinished() {
  Start([](IAS_Manager& self) -> Routine {
    co_await Frames(kStartDelay);
    self.StoreInitializeFinished();
  }(*this));
}

void IAS_Manager::StoreInitializeFinished() {
  // Unsubscribing keeps a repeated store event from starting the service again.
  CrossPlatformManager::OnStoreInitializeFinished.Unsubscribe(
      *this, &IAS_Manager::OnStoreInitializeFinished);
  const bool amazon = CrossPlatformManager::GetActiveStore() == StoreKind::AmazonAppStore;
  const bool television = TamselCore::IsAndroidTV();
  activeSlotId = amazon ? (television ? 22 : 2) : (television ? 6 : 1);
  // The Amazon store off television gives id 2, and so a link ending in "ad/2.json".
  activeJsonURL = fmt::format("{}ad/{}.json", serverAddress, activeSlotId);
  storeSupportsIAS = true;
  Log::Info("IAS Init [{}] {} ({}) ({})", internalScriptVersion, bundleId, appVersion,
            activeJsonURL.substr(activeJsonURL.rfind('/') + 1));
  // This must come before the download, whose merge asks IsPackageInstalled for each advert it
  // takes in.
  UpdateInstalledPackages();
  Start(DownloadIASData(LoadIASData()));
}

bool IAS_Manager::LoadIASData() {
  const std::string stored = Preferences::GetString(kStoredListKey);
  if (!stored.empty()) {
    if (std::optional<AdJsonFileData> list = DecodeIASData(stored)) {
      advertData = std::move(*list);
      return true;
    }
  }
  advertData = {};
  return false;
}

std::optional<AdJsonFileData> IAS_Manager::DecodeIASData(const std::string& text) const {
  const std::optional<std::string> bytes = Base64Decode(text);
  if (!bytes) {
    Log::Error("IAS data corrupt - it will be rebuilt | not Base64");
    return std::nullopt;
  }
  AdListReading reading = DeserializeAdList(*bytes);
  if (!reading.List) {
    Log::Info("IAS data format has changed - it will be rebuilt");
    return std::nullopt;
  }
  // These three describe a running session. Textures do not outlast it, so a stored id would point
  // at a record that is not there.
  for (AdSlotData& slot : reading.List->slotInts) {
    for (AdData& ad : slot.advert) {
      ad.isTextureReady = false;
      ad.isDownloading = false;
      ad.adTextureId = -1;
    }
  }
  // The list is a member of a local, which return does not move by itself; without the move it
  // would be copied.
  return std::move(reading.List);
}

// Gives nothing when the list cannot be serialized, and SaveIASData then leaves the older stored
// copy in place.
std::optional<std::string> IAS_Manager::EncodeIASData() const {
  try {
    return Base64Encode(SerializeAdList(advertData));
  } catch (const std::exception& error) {
    Log::Error("IAS encode fail - {}", error.what());
    return std::nullopt;
  }
}

void IAS_Manager::SaveIASData(bool forceSave) {
  if (!forceSave) {
    // Each request restarts the countdown, so a burst of them ends in one write, 200 frames after
    // the last.
    framesUntilIASSave = kSaveDelay;
    return;
  }
  // Cancels a pending countdown, which would otherwise write the same list again.
  framesUntilIASSave = -1;
  if (const std::optional<std::string> text = EncodeIASData())
    Preferences::SetString(kStoredListKey, *text);
}

void IAS_Manager::OnFrame() {
  if (!storeSupportsIAS || framesUntilIASSave <= 0) return;
  if (--framesUntilIASSave == 0) SaveIASData(true);
}

// The flag lets one save through for each spell in the background: the first pause writes, a quit
// after it does not, and resuming arms it again.
void IAS_Manager::OnPause(bool paused) {
  if (!storeSupportsIAS) return;
  if (!paused) {
    hasQuitForceSaveBeenCalled = false;
  } else if (!std::exchange(hasQuitForceSaveBeenCalled, true)) {
    SaveIASData(true);
  }
}

void IAS_Manager::OnQuit() {
  if (storeSupportsIAS && !std::exchange(hasQuitForceSaveBeenCalled, true)) SaveIASData(true);
}

void IAS_Manager::UpdateInstalledPackages() {
  Detail("IAS Updating Installed Packages");
  installedApps.clear();
  int count = 0;
  const std::string a = TamselCore::GetPackageList("com.tamsel.");
  const std::string b = TamselCore::GetPackageList("com.nollardgames.");
  std::string text = (a.size() > 2 ? a : "") + b;
  if (text.empty()) {
    Detail("Filtered package list was empty!");
  } else {
    text = Trimmed(text);
    if (!text.empty()) {
      // The last character goes unchecked, so the list has to end in its separator: "one,two,"
      // becomes "one,two".
      text.pop_back();
      for (size_t start = 0; start <= text.size();) {
        // The end of the text stands in for a last comma. In "one,two" the parts start at 0 and 4,
        // and the next start, 8, ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = Trimmed(std::string_view(text).substr(start, comma - start));
        if (!part.empty()) {
          ++count;
          installedApps.push_back(Lower(part));
        }
        start = comma + 1;
      }
    }
    if (installedApps.empty()) Detail("No other installed packages found matching filter!");
  }
  // The stored key makes this count go out once, not at each start.
  if (!Preferences::HasKey(kGamesLoggedKey)) {
    FirebaseAnalyticsManager::SetUserProperty("tamsel_games_installed", std::to_string(count));
    Preferences::SetInt(kGamesLoggedKey, 1);
  }
}

// Looks for each installed name inside the given text, not the reverse, because that text can be a
// whole store link.
bool IAS_Manager::IsPackageInstalled(const std::string& name) const {
  const std::string lower = Lower(name);
  return std::ranges::any_of(
      installedApps, [&](const std::string& app) { return lower.find(app) != std::string::npos; });
}

// The order matters: the list is saved before it is read back, tiles drop their textures, and the
// routines that write into the texture records stop before those are cleared.
void IAS_Manager::ReDownloadIASData() {
  SaveIASData(true);
  OnIASForceReset.Raise();
  ForceStopIASActions();
  advertTextures.clear();
  adTextureInsertId = -1;
  Start(DownloadIASData(LoadIASData()));
}

void IAS_Manager::ForceStopIASActions() {
  StopRoutines();
  picturesOnTheirWay.clear();
  // An entry left behind would make LoadAnimatedTextures take a load to be running, and no new one
  // would start.
  animatedTextureLoadQueue.clear();
  activeAnimatedTextureLoadRoutine.reset();
}

}  // namespace vandrel
