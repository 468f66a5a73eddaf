#include "services/crosspromo/ias_manager.h"

#include <cctype>
#include <charconv>

#include "platform/application.h"
#include "platform/device.h"
#include "platform/http.h"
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
constexpr std::string_view kPictureFolder = "/uploads/adverts/";
constexpr size_t kLongestExtension = 10;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

/// The package id in a store link: after "id=", up to a "&" or "?".
std::string PackageInLink(const std::string& link) {
  const size_t id = link.find("id=");
  if (id == std::string::npos) return {};
  const size_t start = id + 3;
  return link.substr(start, link.find_first_of("&?", start) - start);
}

}  // namespace

void IAS_Manager::Detail(const std::string& line) const {
  if (advancedLogging) Log::Info("{}", line);
}

void IAS_Manager::Problem(const std::string& crash_text, const std::string& detail_text) const {
  FirebaseAnalyticsManager::LogError(crash_text);
  if (advancedLogging) Log::Error("{}", detail_text);
}

IAS_Manager* IAS_Manager::Ready() {
  return instance && instance->storeSupportsIAS ? instance.Get() : nullptr;
}

void IAS_Manager::OnWake() {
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
  CrossPlatformManager::OnStoreInitializeFinished.Unsubscribe(
      *this, &IAS_Manager::OnStoreInitializeFinished);
  const bool amazon = CrossPlatformManager::GetActiveStore() == StoreKind::AmazonAppStore;
  const bool television = TamselCore::IsAndroidTV();
  activeSlotId = amazon ? (television ? 22 : 2) : (television ? 6 : 1);
  activeJsonURL = fmt::format("{}ad/{}.json", serverAddress, activeSlotId);
  storeSupportsIAS = true;
  Log::Info("IAS Init [{}] {} ({}) ({})", internalScriptVersion, bundleId, appVersion,
            activeJsonURL.substr(activeJsonURL.rfind('/') + 1));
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
  for (AdSlotData& slot : reading.List->slotInts) {
    for (AdData& ad : slot.advert) {
      ad.isTextureReady = false;
      ad.isDownloading = false;
      ad.adTextureId = -1;
    }
  }
  return std::move(reading.List);
}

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
    framesUntilIASSave = kSaveDelay;
    return;
  }
  framesUntilIASSave = -1;
  if (const std::optional<std::string> text = EncodeIASData())
    Preferences::SetString(kStoredListKey, *text);
}

void IAS_Manager::OnFrame() {
  if (!storeSupportsIAS || framesUntilIASSave <= 0) return;
  if (--framesUntilIASSave == 0) SaveIASData(true);
}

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

AdJsonFileData IAS_Manager::DeepCopyAsJsonFileData(const AdJsonFileData& list) {
  AdJsonFileData copy = list;
  for (AdSlotData& slot : copy.slotInts) {
    for (AdData& ad : slot.advert) {
      ad.imgUrl = ConvertToSecureProtocol(ad.imgUrl);
      ad.adUrl = ConvertToSecureProtocol(ad.adUrl);
    }
  }
  return copy;
}

std::string IAS_Manager::ConvertToSecureProtocol(std::string text) {
  for (size_t at = 0; (at = text.find("http://", at)) != std::string::npos; at += 8)
    text.replace(at, 7, "https://");
  return text;
}

std::string IAS_Manager::ExtensionOf(const std::string& link) {
  const size_t folder = link.find(kPictureFolder);
  if (folder == std::string::npos) return {};
  const auto alphanumeric = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (size_t at = folder + kPictureFolder.size(); at + 1 < link.size(); ++at) {
    if (link[at] != '.' || !alphanumeric(link[at + 1])) continue;
    size_t end = at + 1;
    while (end < link.size() && alphanumeric(link[end])) ++end;
    if (end - at - 1 > kLongestExtension) return {};
    return link.substr(at, end - at);
  }
  return {};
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
      text.pop_back();
      for (size_t start = 0; start <= text.size();) {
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
  if (!Preferences::HasKey(kGamesLoggedKey)) {
    FirebaseAnalyticsManager::SetUserProperty("tamsel_games_installed", std::to_string(count));
    Preferences::SetInt(kGamesLoggedKey, 1);
  }
}

bool IAS_Manager::IsPackageInstalled(const std::string& name) const {
  const std::string lower = Lower(name);
  return std::ranges::any_of(
      installedApps, [&](const std::string& app) { return lower.find(app) != std::string::npos; });
}

Routine IAS_Manager::DownloadIASData(bool cachedDataLoaded) {
  if (!Service<Device>().IsOnline()) {
    FinishDownload("IAS Done (Cached mode)");
    co_return;
  }
  hasStartedIASDataDownloadThisSession = true;
  std::optional<AdJsonFileData> snapshot;
  if (cachedDataLoaded) snapshot = DeepCopyAsJsonFileData(advertData);
  Detail("IAS downloading data..");

  std::optional<JsonDocument> reply;
  {
    Download list(ConvertToSecureProtocol(activeJsonURL));
    co_await list.Finish();
    const HttpResponse& response = list.Response();
    if (!response.Error.empty()) {
      co_return Problem("IAS JSON download error - " + response.Error,
                        "JSON download error! " + response.Error);
    }
    if (response.Body.find("There was an error") != std::string::npos) {
      co_return Problem("IAS JSON download error! Serverside system error!",
                        "JSON download error! Serverside system error!");
    }
    if (response.Body.empty()) {
      co_return Problem("IAS JSON download error! Empty JSON!", "JSON download error! Empty JSON!");
    }
    try {
      reply.emplace(response.Body);
    } catch (const std::invalid_argument& error) {
      co_return Problem(std::string("IAS JSON data invalid - ") + error.what(),
                        std::string("JSON data invalid!") + error.what());
    }
  }
  if (reply->Count("/slots") == 0) {
    co_return Problem("IAS temp advert data no slots!", "Temp advert data has no slots!");
  }

  advertData.slotInts.clear();
  for (const IASAdSize size : {IASAdSize::Square, IASAdSize::Tall})
    advertData.slotInts.push_back({.slotInt = static_cast<int32_t>(size)});
  bool first_launch = false;
  for (size_t entry = 0; entry < reply->Count("/slots"); ++entry) {
    if (!MergeEntry(*reply, entry, snapshot, first_launch)) co_return;
  }
  if (first_launch) {
    Detail("First time launch, randomising IAS offset");
    RandomizeAdSlots();
  } else {
    Detail("Repeated launch, continuing from last IAS offset");
  }
  CleanupOldIASTextures();
  co_await NextFrame();
  FinishDownload("IAS Done");
}

bool IAS_Manager::MergeEntry(const JsonDocument& reply, size_t entry,
                             const std::optional<AdJsonFileData>& snapshot, bool& first_launch) {
  const std::string at = fmt::format("/slots/{}/", entry);
  const std::optional<std::string> slotid = reply.Text(at + "slotid");
  const std::optional<std::string> adurl = reply.Text(at + "adurl");
  const std::optional<std::string> imgurl = reply.Text(at + "imgurl");
  if (!slotid || !adurl || !imgurl) {
    Detail(fmt::format("Missing slot parameter! entry {} lacks {}", entry,
                       !slotid  ? "slotid"
                       : !adurl ? "adurl"
                                : "imgurl"));
    return true;
  }

  std::string digits, letters;
  for (const char c : *slotid) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    if (advancedLogging) Log::Error("Failed to parse slot int from '{}'", *slotid);
    return false;
  }
  if (letters.size() != 1 || letters[0] < 'a' || letters[0] > 'z') {
    if (advancedLogging) Log::Error("Failed to parse slot char from '{}'", *slotid);
    return false;
  }
  // Only the two kinds of tile have slots; an entry for any other is not ours to show.
  if (number < 1 || number > static_cast<int>(advertData.slotInts.size())) {
    if (advancedLogging) Log::Error("Failed to get slotDataIndex! Skipping '{}'", *slotid);
    return true;
  }
  const auto size = static_cast<IASAdSize>(number);
  const auto letter = static_cast<char16_t>(letters[0]);
  AdSlotData& slot = advertData.slotInts[static_cast<size_t>(number - 1)];
  if (!GetAdDataByChar(size, letter)) slot.advert.push_back({.slotChar = letter});
  const int index = GetAdIndex(size, letter);
  if (index < 0) {
    if (advancedLogging)
      Log::Error("Failed to get slotAdIndex! Could not find {}, {}", number, letters);
    return false;
  }

  AdData& ad = slot.advert[static_cast<size_t>(index)];
  const std::string animated = reply.Text(at + "animated_imgurl").value_or("");
  const int64_t updatetime = reply.Integer(at + "updatetime").value_or(0);
  ad.packageName = CrossPlatformManager::GetActiveStore() == StoreKind::GooglePlay
                       ? PackageInLink(*adurl)
                       : *adurl;
  ad.hasAnimatedImage = enableAnimatedAdSupport && !animated.empty();
  ad.imgUrl = ConvertToSecureProtocol(ad.hasAnimatedImage ? animated : *imgurl);
  ad.adUniqueId = static_cast<int32_t>(reply.Integer(at + "adid").value_or(0));
  // Made of the parsed parts alone, so a name from the server cannot lead out of the folder.
  ad.fileName = fmt::format("{}{}{}{}", number, letters, ad.hasAnimatedImage ? "_animated" : "",
                            ExtensionOf(ad.imgUrl));
  ad.isSelf = !bundleId.empty() && ad.packageName.find(bundleId) != std::string::npos;
  ad.isActive = reply.Flag(at + "active").value_or(false);
  ad.isInstalled = IsPackageInstalled(ad.packageName);
  ad.adUrl = *adurl;

  const AdSlotData* cached_slot =
      snapshot && static_cast<size_t>(number) <= snapshot->slotInts.size()
          ? &snapshot->slotInts[static_cast<size_t>(number - 1)]
          : nullptr;
  if (cached_slot && static_cast<size_t>(index) < cached_slot->advert.size()) {
    const AdData& cached = cached_slot->advert[static_cast<size_t>(index)];
    Detail(fmt::format(
        "Cache info for {}: Timestamp of cached ad: {} / Timestamp of latest on server: {}",
        ad.fileName, cached.lastUpdated, updatetime));
    if (cached.lastUpdated < updatetime || cached.lastUpdated == 0) {
      ad.isTextureFileCached = false;
      Detail(fmt::format("Slot {}has changed! We will download new IAS ad data..", *slotid));
    } else {
      ad.isTextureFileCached = cached.isTextureFileCached;
    }
    slot.lastSlotId = cached_slot->lastSlotId;
    slot.lastBackscreenId = cached_slot->lastBackscreenId;
  } else {
    first_launch = true;
    Detail(fmt::format("Slot {} does not yet have cached data stored..", *slotid));
  }
  ad.newUpdateTime = updatetime;
  return true;
}

void IAS_Manager::FinishDownload(const std::string& message) {
  framesUntilIASSave = kSaveDelay;
  Detail(message);
  OnIASDataReady.Raise();
  RefreshActiveAdSlots();
}

AdSlotData* IAS_Manager::GetAdSlotData(IASAdSize size, AdJsonFileData* list) {
  AdJsonFileData& in = list ? *list : advertData;
  for (AdSlotData& slot : in.slotInts) {
    if (slot.slotInt == static_cast<int32_t>(size)) return &slot;
  }
  return nullptr;
}

int IAS_Manager::GetSlotIndex(IASAdSize size) const {
  for (size_t i = 0; i < advertData.slotInts.size(); ++i) {
    if (advertData.slotInts[i].slotInt == static_cast<int32_t>(size)) return static_cast<int>(i);
  }
  return -1;
}

AdData* IAS_Manager::GetAdDataByChar(IASAdSize size, char16_t letter) {
  AdSlotData* slot = GetAdSlotData(size);
  if (!slot) return nullptr;
  for (AdData& ad : slot->advert) {
    if (ad.slotChar == letter) return &ad;
  }
  return nullptr;
}

int IAS_Manager::GetAdIndex(IASAdSize size, char16_t letter) {
  AdSlotData* slot = GetAdSlotData(size);
  if (!slot) return -1;
  for (size_t i = 0; i < slot->advert.size(); ++i) {
    if (slot->advert[i].slotChar == letter) return static_cast<int>(i);
  }
  return -1;
}

int IAS_Manager::GetMaxAdOffset(IASAdSize size) const {
  switch (size) {
    case IASAdSize::Tall:
      return tallBackscreenAds;
    case IASAdSize::Square:
      return squareBackscreenAds;
  }
  return 0;
}

char16_t IAS_Manager::GetSlotChar(IASAdSize size, int offset) {
  const AdSlotData* slot = GetAdSlotData(size);
  // An empty slot has nothing to show, and nothing to divide by.
  if (!slot || slot->advert.empty()) return 0;
  const auto n = static_cast<int64_t>(slot->advert.size());
  const int extra = GetMaxAdOffset(size);
  const int64_t start = offset == 0 ? int64_t{slot->lastSlotId} + 1 : slot->lastBackscreenId;

  std::vector<std::pair<char16_t, std::string>> candidates;
  const auto pass = [&](bool skip_installed) {
    candidates.clear();
    for (int64_t i = 0; i <= n; ++i) {
      const int64_t p = std::abs(start + i) % n;
      const AdData* ad = GetAdDataByChar(size, static_cast<char16_t>(p + slotIdDecimalOffset));
      if (!ad || (extra < n && ad->isSelf) || !ad->isActive || (skip_installed && ad->isInstalled))
        continue;
      const bool seen = std::ranges::any_of(candidates, [&](const auto& each) {
        return each.first == ad->slotChar || each.second == ad->packageName;
      });
      if (!seen) candidates.emplace_back(ad->slotChar, ad->packageName);
    }
  };
  pass(true);
  const bool too_few = offset > 0 ? std::ssize(candidates) < extra + 1 : candidates.empty();
  if (too_few) pass(false);
  if (offset < 0 || offset >= std::ssize(candidates)) return 0;
  return candidates[static_cast<size_t>(offset)].first;
}

void IAS_Manager::IncSlotChar(IASAdSize size) {
  if (std::ranges::find(blacklistedSlots, size) != blacklistedSlots.end()) return;
  AdSlotData* slot = GetAdSlotData(size);
  if (!slot) return;
  slot->lastSlotId = GetSlotChar(size, 0) - slotIdDecimalOffset;
  slot->lastBackscreenId = GetSlotChar(size, 1) - slotIdDecimalOffset;
  Start(DownloadAdTexture(size));
}

void IAS_Manager::RandomizeAdSlots() {
  if (!storeSupportsIAS) return;
  for (int number = 1; AdSlotData* slot = GetAdSlotData(static_cast<IASAdSize>(number)); ++number) {
    const int n = static_cast<int>(slot->advert.size());
    if (n == 0) continue;
    const int r = rotation_.Below(n - 1);
    slot->lastSlotId = r;
    slot->lastBackscreenId = r + 1 < n ? r + 1 : 0;
  }
}

int IAS_Manager::GetUniqueUsableAdCount(IASAdSize size) {
  const auto index = static_cast<size_t>(size) - 1;
  if (index >= advertData.slotInts.size()) return 0;
  std::vector<std::string> packages;
  for (const AdData& ad : advertData.slotInts[index].advert) {
    if (ad.isActive && !ad.isSelf && std::ranges::find(packages, ad.packageName) == packages.end())
      packages.push_back(ad.packageName);
  }
  return static_cast<int>(packages.size());
}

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
  animatedTextureLoadQueue.clear();
  activeAnimatedTextureLoadRoutine.reset();
}

}  // namespace vandrel
