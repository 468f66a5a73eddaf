/*
 * Fetches the advert list as JSON, checks it, and rebuilds the working list entry by entry.
 * DownloadIASData copies the stored list before emptying the working one, and MergeEntry takes
 * from that copy whether a picture file is still current and where the rotation stood. A reply
 * refused before the merge leaves the working list as it was. A completed merge and an offline
 * start both end in FinishDownload, which plans a save and tells the listeners, while a refused
 * reply ends in Problem, which reports it.
 */
#include <cctype>
#include <charconv>

#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "services/cross_platform_manager.h"
#include "services/crosspromo/ias_manager.h"

// The list of tiles from the server, merged with the one kept from the last run.

namespace vandrel {
namespace {

constexpr std::string_view kPictureFolder = "/uploads/adverts/";
constexpr size_t kLongestExtension = 10;

// A list of every letter of both slots takes a few kilobytes; a reader made to hold more is open to
// a reply that costs many times its size in memory.
constexpr JsonBounds kListBounds{.MostBytes = size_t{512} << 10, .MostDepth = 8};
// Two slots of 26 letters make 52 entries; the rest of a longer list is not read.
constexpr size_t kMostEntries = 2 * kMostAdsInSlot;

// Blanks around the word are ignored, so " null\n" counts. A body of blanks alone has no start and
// gives false.
bool IsNull(std::string_view body) {
  const size_t start = body.find_first_not_of(" \t\r\n");
  const size_t end = body.find_last_not_of(" \t\r\n");
  return start != std::string_view::npos && body.substr(start, end + 1 - start) == "null";
}

/// The package id in a store link: after "id=", up to a "&" or "?".
std::string PackageInLink(const std::string& link) {
  const size_t id = link.find("id=");
  if (id == std::string::npos) return {};
  const size_t start = id + 3;
  // "details?id=com.example.game&hl=en" gives "com.example.game". With no "&" or "?" after the id,
  // the length is far too large and substr stops at the end of the link.
  return link.substr(start, link.find_first_of("&?", start) - start);
}

}  // namespace

// The copy owns its strings and vectors, so it survives the clearing of the working list.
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

// Gives the extension with its dot, taken from the first dot after the picture folder that a
// letter or digit follows: "/uploads/adverts/12.png?v=3" gives ".png". It is empty when the folder
// is not in the link, no such dot exists, or the run after the dot is longer than ten characters.
std::string IAS_Manager::ExtensionOf(const std::string& link) {
  const size_t folder = link.find(kPictureFolder);
  if (folder == std::string::npos) return {};
  // The cast matters: isalnum is undefined for a negative char, which bytes beyond ASCII can be.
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

// The flag tells whether advertData holds a stored list to merge with; LoadIASData must have run
// before.
Routine IAS_Manager::DownloadIASData(bool cachedDataLoaded) {
  if (!Service<Device>().IsOnline()) {
    FinishDownload("IAS Done (Cached mode)");
    co_return;
  }
  hasStartedIASDataDownloadThisSession = true;
  std::optional<AdJsonFileData> snapshot;
  if (cachedDataLoaded) snapshot = DeepCopyAsJsonFileData(advertData);
  Detail("IAS downloading data..");

  // Declared outside the block, so that it outlives the download, which is destroyed when the
  // block ends.
  std::optional<JsonDocument> reply;
  {
    Download list(ConvertToSecureProtocol(activeJsonURL));
    co_await list.Finish();
    const HttpResponse& response = list.Response();
    if (!response.Error.empty()) {
      // Problem returns nothing, so this form calls it and then ends the routine.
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
      reply.emplace(response.Body, kListBounds);
    } catch (const std::invalid_argument& error) {
      const std::string reason = error.what();
      co_return Problem("IAS JSON data invalid - " + reason, "JSON data invalid!" + reason);
    }
    // A bare null is valid JSON and no parse error, so it needs a test of its own.
    if (IsNull(response.Body))
      co_return Problem("IAS temp advert data null!", "Temp advert data was null!");
  }
  const size_t entries = reply->Count("/slots");
  if (entries == 0) {
    co_return Problem("IAS temp advert data no slots!", "Temp advert data has no slots!");
  }
  if (entries > kMostEntries)
    Log::Warning("IAS reads the first {} of the list's {} entries", kMostEntries, entries);

  // The slots are rebuilt in the order of their numbers, so slot n stands at index n - 1;
  // MergeEntry relies on this.
  advertData.slotInts.clear();
  for (const IASAdSize size : {IASAdSize::Square, IASAdSize::Tall})
    advertData.slotInts.push_back({.slotInt = static_cast<int32_t>(size)});
  // One entry without a stored counterpart is enough to set this, so a letter new to the list also
  // has the offsets drawn again.
  bool first_launch = false;
  for (size_t entry = 0; entry < std::min(entries, kMostEntries); ++entry) {
    // A false result abandons the remaining entries, and FinishDownload is not reached: no save is
    // planned and no event raised.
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

// Returns true when the entry was merged or merely skipped, and false when its slot id is
// malformed, which stops the whole merge.
bool IAS_Manager::MergeEntry(const JsonDocument& reply, size_t entry,
                             const std::optional<AdJsonFileData>& snapshot, bool& first_launch) {
  const std::string at = fmt::format("/slots/{}/", entry);
  const std::optional<std::string> slotid = reply.Text(at + "slotid");
  if (!slotid) {
    if (advancedLogging) Log::Error("Missing slot parameter! entry {} has no slotid", entry);
    return true;
  }
  const std::string shown = slotid->substr(0, 32);  // what the log shows of it
  // Digits and letters are gathered wherever they stand, so "2c" and "c2" both give slot 2 and
  // letter c.
  std::string digits, letters;
  for (const char c : *slotid) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
  }
  int number = 0;
  // With digits alone, the only failure left is overflow. A number such as 99999999999 leaves the
  // result at 0, so the error code is tested beside it below, and the entry is skipped as an
  // unknown slot instead of stopping the merge.
  const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec;
  if (digits.empty() || (error != std::errc() && error != std::errc::result_out_of_range)) {
    if (advancedLogging) Log::Error("Failed to parse slot int from '{}'", shown);
    return false;
  }
  if (letters.size() != 1 || letters[0] < 'a' || letters[0] > 'z') {
    if (advancedLogging) Log::Error("Failed to parse slot char from '{}'", shown);
    return false;
  }
  if (error == std::errc() && number < 1) {
    if (advancedLogging) Log::Error("Failed to get slotDataIndex!");
    return false;
  }
  // Only the two kinds of tile have slots; an entry for any other is not ours to show.
  if (error != std::errc() || number > static_cast<int>(advertData.slotInts.size())) {
    Log::Warning("IAS skips the entry for slot '{}': there is no such slot", shown);
    return true;
  }
  const auto size = static_cast<IASAdSize>(number);
  const auto letter = static_cast<char16_t>(letters[0]);
  AdSlotData& slot = advertData.slotInts[static_cast<size_t>(number - 1)];
  // A repeated letter reuses its record, and the later entry overwrites the earlier. Adding can
  // move the records in memory, so the reference to one is taken only afterwards.
  if (!GetAdDataByChar(size, letter)) slot.advert.push_back({.slotChar = letter});
  const int index = GetAdIndex(size, letter);
  if (index < 0) {
    if (advancedLogging)
      Log::Error("Failed to get slotAdIndex! Could not find {}, {}", number, letters);
    return false;
  }

  // The record keeps its letter even when the entry is skipped below, so that the rotation still
  // reaches every letter after it; it stays inactive.
  AdData& ad = slot.advert[static_cast<size_t>(index)];
  // Gives nothing for a link that is absent or too long; the entry is then skipped and the merge
  // goes on.
  const auto link = [&](const char* key) -> std::optional<std::string> {
    std::optional<std::string> text = reply.Text(at + key);
    if (!text) {
      if (advancedLogging) Log::Error("Missing slot parameter! '{}' has no {}", shown, key);
    } else if (text->size() > kLongestAdLink) {
      Log::Warning(
          "IAS skips the entry for slot '{}': its {} is {} characters long, beyond the {} kept",
          shown, key, text->size(), kLongestAdLink);
      text.reset();
    }
    return text;
  };
  const std::optional<std::string> adurl = link("adurl");
  if (!adurl) return true;
  const std::string animated = reply.Text(at + "animated_imgurl").value_or("");
  const int64_t updatetime = reply.Integer(at + "updatetime").value_or(0);
  // Outside Google Play the whole link serves as the package name, which is why the tests for this
  // game and for installed ones search within it.
  ad.packageName = CrossPlatformManager::GetActiveStore() == StoreKind::GooglePlay
                       ? PackageInLink(*adurl)
                       : *adurl;
  // This also shapes the cache name: "1a_animated.png" with an animation, "1a.png" without.
  ad.hasAnimatedImage = enableAnimatedAdSupport && !animated.empty();
  // The still picture is asked for only where there is no animated one.
  const std::optional<std::string> picture =
      link(ad.hasAnimatedImage ? "animated_imgurl" : "imgurl");
  if (!picture) return true;
  ad.imgUrl = ConvertToSecureProtocol(*picture);
  ad.adUniqueId = static_cast<int32_t>(reply.Integer(at + "adid").value_or(0));
  // Made of the parsed parts alone, so a name from the server cannot lead out of the folder.
  ad.fileName = fmt::format("{}{}{}{}", number, letters, ad.hasAnimatedImage ? "_animated" : "",
                            ExtensionOf(ad.imgUrl));
  // An empty id would be found in any text and mark each advert as this game's own.
  ad.isSelf = !bundleId.empty() && ad.packageName.find(bundleId) != std::string::npos;
  ad.isActive = reply.Flag(at + "active").value_or(false);
  ad.isInstalled = IsPackageInstalled(ad.packageName);
  ad.adUrl = *adurl;

  const AdSlotData* cached_slot =
      snapshot && static_cast<size_t>(number) <= snapshot->slotInts.size()
          ? &snapshot->slotInts[static_cast<size_t>(number - 1)]
          : nullptr;
  // The stored slot may hold fewer adverts than the server now lists.
  if (cached_slot && static_cast<size_t>(index) < cached_slot->advert.size()) {
    const AdData& cached = cached_slot->advert[static_cast<size_t>(index)];
    Detail(fmt::format(
        "Cache info for {}: Timestamp of cached ad: {} / Timestamp of latest on server: {}",
        ad.fileName, cached.lastUpdated, updatetime));
    // A stored stamp of 100 against 120 on the server asks for the picture again, while 120
    // against 120 keeps the file. Zero means that no load was recorded.
    if (cached.lastUpdated < updatetime || cached.lastUpdated == 0) {
      ad.isTextureFileCached = false;
      Detail(fmt::format("Slot {}has changed! We will download new IAS ad data..", shown));
    } else {
      ad.isTextureFileCached = cached.isTextureFileCached;
    }
    // Carrying these over lets the rotation continue where the last run left it.
    slot.lastSlotId = cached_slot->lastSlotId;
    slot.lastBackscreenId = cached_slot->lastBackscreenId;
  } else {
    first_launch = true;
    Detail(fmt::format("Slot {} does not yet have cached data stored..", shown));
  }
  ad.newUpdateTime = updatetime;
  return true;
}

// The save is only scheduled here, not written. Listeners hear of the list before the active slots
// are refreshed.
void IAS_Manager::FinishDownload(const std::string& message) {
  SaveIASData(false);
  Detail(message);
  OnIASDataReady.Raise();
  RefreshActiveAdSlots();
}

}  // namespace vandrel
