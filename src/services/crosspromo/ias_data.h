#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace vandrel {

/// A kind of cross-promotion tile; the value is also the slot number that the server uses.
enum class IASAdSize { Square = 1, Tall = 2 };

/// What is kept of the list, so that its stored copy stays small whatever the server sends.
constexpr size_t kLongestAdLink = 2048;  ///< characters of a store or picture link
constexpr size_t kMostAdsInSlot = 26;    ///< one for each position letter

/// One advert of the list, with what this installation knows of it.
struct AdData {
  int32_t adUniqueId = 0;
  char16_t slotChar = 0;  ///< 'a' is position 0
  std::string fileName;   ///< of the cache file, without its "IAS_"
  bool hasAnimatedImage = false;
  bool isTextureFileCached = false;
  bool isTextureReady = false;
  bool isInstalled = false;
  bool isSelf = false;
  bool isActive = false;
  bool isDownloading = false;
  int64_t lastUpdated = 0;  ///< stamp of the picture last loaded
  int64_t newUpdateTime = 0;
  std::string imgUrl;
  std::string adUrl;
  std::string packageName;
  int32_t adTextureId = -1;
};

struct AdSlotData {
  int32_t slotInt = 0;
  std::vector<AdData> advert;
  int32_t lastSlotId = 0;  ///< the position last chosen for tile offset 0
  int32_t lastBackscreenId = 0;
};

/// The working list, and its stored copy.
struct AdJsonFileData {
  std::vector<AdSlotData> slotInts;
};

struct IASAnimatedFrameData {
  SharedTexture texture;
  float timeUntilFrameChange = 0;  ///< seconds
};

struct IASTextureData {
  SharedTexture staticTexture;
  std::vector<IASAnimatedFrameData> animatedTextureFrames;
  int animationFrames = 0;
};

/// The stored copy's bytes. They begin with the names and types of every member, so a copy written
/// with another layout is told apart from damaged text.
std::string SerializeAdList(const AdJsonFileData& list);
struct AdListReading {
  std::optional<AdJsonFileData> List;
  bool OtherLayout = false;  ///< when there is no list: the bytes are of another layout
};
AdListReading DeserializeAdList(std::string_view bytes);

/// Whether a cache file name is of the only form that the list gives: a slot number, a position
/// letter, maybe "_animated", and an alphanumeric extension.
bool IsCacheFileName(std::string_view name);

}  // namespace vandrel
