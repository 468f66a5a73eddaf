/*
 * Gets the pictures for a slot's current tiles from the data folder or over the network, appends
 * them to advertTextures and points each ad at its texture by index. The routine gives up control
 * at every wait and the list may be replaced meanwhile, so it finds the ad again by its letter
 * before touching it. Cache files carry a common prefix in front of the ad's fileName, and the
 * cleanup relies on that prefix to find files that no ad in the list names. The finished state
 * goes to SaveIASData once, after the last tile.
 */
#include "platform/http.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/crosspromo/ias_manager.h"

namespace vandrel {
namespace {

constexpr const char* kPrefix = "IAS_";

// A power of two has a single bit set, so clearing its lowest bit leaves nothing: 64 & 63 is 0,
// while 96 & 95 is 64. Zero and negative sides are refused first.
bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

const char* SizeName(IASAdSize size) { return size == IASAdSize::Tall ? "Tall" : "Square"; }

// A name without a dot comes back whole, because substr takes npos as "to the end".
std::string WithoutExtension(const std::string& name) { return name.substr(0, name.rfind('.')); }

}  // namespace

SharedTexture IAS_Manager::MakeAdTexture(Picture picture) const {
  // Both sides must be powers of two, so a 512 by 512 picture qualifies and a 512 by 500 one does
  // not.
  const bool compress =
      compressLoadedTextures && IsPowerOfTwo(picture.Width()) && IsPowerOfTwo(picture.Height());
  SharedTexture texture =
      MakeTexture(std::move(picture), TextureWrap::Clamp, TextureFilter::Linear);
  // Only the driver's copy is kept of a picture that it can hold compactly.
  texture->ForgetsPixels = compress;
  return texture;
}

// Without a given ad it resolves the offset through the rotation, so the answer changes when the
// slot moves on. It is empty when the manager is not ready, no ad fits or the ad has no fileName.
std::string IAS_Manager::GetAdFilename(IASAdSize size, int offset, const AdData* ad) {
  IAS_Manager* self = Ready();
  if (!self) return {};
  if (!ad) ad = self->GetAdDataByChar(size, self->GetSlotChar(size, offset));
  return ad && !ad->fileName.empty() ? kPrefix + ad->fileName : "";
}

// Walks the main tile and the extra ones behind it, one picture at a time with a frame between
// them. An ad that fails is skipped and the others still load.
Routine IAS_Manager::DownloadAdTexture(IASAdSize size) {
  co_await NextFrame();
  const int extra = GetMaxAdOffset(size);
  // Reads the slot by position, so slot number k has to sit at index k - 1. It is a lambda because
  // the loop asks again after every wait, when the list may have become shorter.
  const auto count = [&] {
    const auto index = static_cast<size_t>(size) - 1;
    return index < advertData.slotInts.size()
               ? static_cast<int>(advertData.slotInts[index].advert.size())
               : 0;
  };
  Detail(fmt::format("{} slot will load {} extra ads - found {} total ads", SizeName(size), extra,
                     count()));
  // The exact opposite of the test in GetSlotChar that drops the game's own ad: with 3 extra
  // tiles, a slot of 4 ads leaves it out and a slot of 3 lets it in.
  const bool self_allowed = extra >= count();
  for (int i = 0; i <= extra && i < count(); ++i) {
    int record = -1;
    const char16_t letter = GetSlotChar(size, i);
    const auto letter_text = std::string(1, static_cast<char>(letter));
    Detail(fmt::format("Request to load {}{} index {}", static_cast<int>(size), letter_text, i));
    AdData* ad = GetAdDataByChar(size, letter);
    if (!ad) {
      Log::Error("Failed to get ad data for char {}", letter_text);
      co_await NextFrame();
      continue;
    }
    const std::string place = fmt::format("{}{}", static_cast<int>(size), letter_text);
    std::string package = ad->packageName;
    if (ad->isTextureReady && ad->lastUpdated >= ad->newUpdateTime) {
      Detail("Ad texture already ready and cache is up to date, no need to download anything new");
    } else if ((ad->isSelf && !self_allowed) || !ad->isActive || ad->fileName.empty()) {
      Detail("This advert is for the self app, no need to download it");
    } else if (picturesOnTheirWay.contains(place)) {
      // Fetched twice, an animated picture would also throw away the frames made from the first.
      Detail("Ad texture for " + place + " is already on its way");
    } else {
      // Marks the picture as taken before the first wait, so that a second routine for the same
      // slot passes it by. Every way out of the loop below reaches the matching erase.
      picturesOnTheirWay.insert(place);
      const std::string file = kPrefix + ad->fileName;
      ad->lastUpdated = ad->newUpdateTime;
      ad->isDownloading = true;
      bool loaded = false;
      // Runs at most twice. A missing or unreadable cache file clears isTextureFileCached and goes
      // round again to the network branch, which either loads the picture or breaks out.
      while (!loaded) {
        if (ad->isTextureFileCached) {
          Detail(fmt::format("Starting ad download of {} {} (CACHED)", package, place));
          if (!DataFolder::Exists(file)) {
            Detail(
                fmt::format("Cached file {} does not exist! (Re-requesting image download)", file));
            ad->isTextureFileCached = false;
            continue;
          }
          Detail("Found cached ad image for " + place);
          co_await NextFrame();
          ad = GetAdDataByChar(size, letter);
          if (!ad) break;
          const std::optional<std::string> bytes = DataFolder::Read(file);
          std::optional<Picture> picture = bytes ? Picture::Decode(*bytes) : std::nullopt;
          if (!picture) {
            Log::Error(
                "IAS Failed to load cached ad {} from cache (Corrupted?) - Ad will be "
                "re-downloaded",
                place);
            ad->isTextureFileCached = false;
            continue;
          }
          advertTextures.push_back({MakeAdTexture(std::move(*picture))});
          // The number must stay equal to the index of the texture just appended, since
          // GetAdTexture uses it as an index. Each append therefore goes with exactly one
          // increment.
          record = ++adTextureInsertId;
          Detail("Ad texture added for " + place);
          loaded = true;
        } else {
          Detail(fmt::format("Starting ad download of {} {} (NOT CACHED)", package, place));
          const std::string link = ConvertToSecureProtocol(ad->imgUrl);
          // Pictures come over HTTPS alone, whatever the list says.
          if (!link.starts_with("https://")) {
            Log::Error("IAS image download error - not an https link");
            break;
          }
          Download picture_request(link);
          co_await picture_request.Finish();
          ad = GetAdDataByChar(size, letter);
          // The list may have been replaced while the picture was on its way.
          if (!ad) break;
          const HttpResponse& reply = picture_request.Response();
          std::optional<Picture> picture =
              reply.Error.empty() ? Picture::Decode(reply.Body) : std::nullopt;
          if (!picture) {
            Log::Error("IAS image download error - {}",
                       reply.Error.empty() ? "not a picture" : reply.Error);
            break;
          }
          advertTextures.push_back({MakeAdTexture(std::move(*picture))});
          record = ++adTextureInsertId;
          co_await NextFrame();
          ad = GetAdDataByChar(size, letter);
          if (!ad) break;
          // The reply's bytes are stored as they came, so the cached branch can decode them in the
          // same way later. If the write fails, the texture still serves this session, only
          // without a cache file.
          if (DataFolder::Write(file, reply.Body)) {
            // Frames on disk were made from the previous picture and would not match the new one.
            // For "IAS_1c.png" the pattern is "IAS_1c_frame_*".
            if (ad->hasAnimatedImage) DeleteAnimationFrames(WithoutExtension(file) + "_frame_*");
            ad->isTextureFileCached = true;
          } else {
            Log::Error("IAS failed to create cache file - cannot write {}", file);
          }
          loaded = true;
        }
      }
      picturesOnTheirWay.erase(place);
      if (!loaded) continue;
      // The ad gets its texture number before isTextureReady is set, and ad is the pointer found
      // after the last wait.
      ad->adTextureId = record;
      ad->isTextureReady = true;
      ad->isDownloading = false;
      package = ad->packageName;
    }
    Detail("Finished loading ad for " + package);
    // Also raised for an ad that needed no download or is still on its way in another routine.
    // Listeners should check IsAdReady before they show it.
    OnIASImageDownloaded.Raise(size);
    co_await NextFrame();
  }
  SaveIASData(false);
}

// Judges files by the list in memory alone. With an empty list every file matching the pattern is
// deleted, so the list has to be loaded first.
void IAS_Manager::CleanupOldIASTextures() {
  for (const std::string& name : DataFolder::List("IAS_*")) {
    const bool frame = name.find("_frame") != std::string::npos;
    bool used = false;
    for (const AdSlotData& slot : advertData.slotInts) {
      for (const AdData& ad : slot.advert) {
        // An empty fileName would leave just the prefix, which every frame file's name contains,
        // and an animated ad would then keep all of them.
        if (ad.fileName.empty()) continue;
        const std::string file = kPrefix + ad.fileName;
        // A still picture has to match exactly. A frame is kept when its name contains the
        // picture's name without extension, as "IAS_1c_frame_0" contains "IAS_1c", and only for an
        // ad that is animated.
        used = used || (frame ? ad.hasAnimatedImage &&
                                    name.find(WithoutExtension(file)) != std::string::npos
                              : name == file);
      }
    }
    if (!used) {
      Detail("Deleting unused IAS file: " + name);
      DataFolder::Delete(name);
    }
  }
}

}  // namespace vandrel
