#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/math.h"
#include "services/crosspromo/apng_decoder.h"
#include "services/crosspromo/ias_data.h"
#include "services/first_instance.h"

namespace vandrel {

/// Tiles for the publisher's other games: fetches their list from the cross-promotion server,
/// rotates which game each tile shows, keeps their pictures in the data folder and tells the server
/// what was seen and tapped. It lives across scenes, and a later copy removes itself.
class IAS_Manager : public Component {
 public:
  static inline Ref<IAS_Manager> instance;

  // Settings.
  int internalScriptVersion = 36;
  int slotIdDecimalOffset = 97;  ///< the code of the letter of position 0
  bool advancedLogging = false;
  bool enableAnimatedAdSupport = true;
  bool compressLoadedTextures = true;
  int squareBackscreenAds = 3;  ///< positions of the Square slot beyond the main one
  int tallBackscreenAds = 0;
  std::vector<IASAdSize> blacklistedSlots;
  /// "https://host/": where the list, the pictures' pings and clicks go. Never blank: with no
  /// server the game has no cross-promotion at all.
  std::string serverAddress;
  ApngDecoder::Limits animationLimits;

  // Run-time state.
  std::string bundleId, appVersion;
  int activeSlotId = 0;
  std::string activeJsonURL;
  bool storeSupportsIAS = false;
  std::vector<std::string> installedApps;
  AdJsonFileData advertData;
  int framesUntilIASSave = -1;
  bool hasQuitForceSaveBeenCalled = false;
  bool hasStartedIASDataDownloadThisSession = false;

  std::vector<IASTextureData> advertTextures;
  int adTextureInsertId = -1;

  std::vector<int> loggedImpressions, loggedClicks;
  std::map<std::string, int> failedPingURLs;
  int activePings = 0;

  struct AnimatedTextureQueueData {
    int adTextureId = -1;
    std::string fileName;
  };
  std::deque<AnimatedTextureQueueData> animatedTextureLoadQueue;
  std::optional<RoutineId> activeAnimatedTextureLoadRoutine;
  /// Places ("1c") whose picture a routine is fetching or reading now.
  std::set<std::string> picturesOnTheirWay;

  static inline Event<> OnIASDataReady;
  static inline Event<> OnIASForceReset;
  static inline Event<IASAdSize> OnIASImageDownloaded;
  static inline Event<IASAdSize> OnForceChangeWanted;
  static inline Event<int> OnAnimatedTexturesReady;

  void OnWake() override;
  void OnFrame() override;

  // The list and its protocol.
  void OnStoreInitializeFinished();
  void StoreInitializeFinished();
  bool LoadIASData();
  Routine DownloadIASData(bool cachedDataLoaded);
  void SaveIASData(bool forceSave);
  std::optional<std::string> EncodeIASData() const;
  std::optional<AdJsonFileData> DecodeIASData(const std::string& text) const;
  static AdJsonFileData DeepCopyAsJsonFileData(const AdJsonFileData& list);
  static std::string ConvertToSecureProtocol(std::string text);
  /// The picture link's extension: a dot and letters or digits, or nothing.
  static std::string ExtensionOf(const std::string& link);
  void UpdateInstalledPackages();
  bool IsPackageInstalled(const std::string& name) const;
  void ReDownloadIASData();
  void ForceStopIASActions();

  // Which tile each slot shows.
  AdSlotData* GetAdSlotData(IASAdSize size, AdJsonFileData* list = nullptr);
  bool DoesSlotIntExist(IASAdSize size) { return GetAdSlotData(size); }
  int GetSlotIndex(IASAdSize size) const;
  AdData* GetAdDataByChar(IASAdSize size, char16_t letter);
  bool DoesSlotCharExist(IASAdSize size, char16_t letter) { return GetAdDataByChar(size, letter); }
  int GetAdIndex(IASAdSize size, char16_t letter);
  char16_t GetSlotChar(IASAdSize size, int offset);
  void IncSlotChar(IASAdSize size);
  void RandomizeAdSlots();
  int GetMaxAdOffset(IASAdSize size) const;
  int GetUniqueUsableAdCount(IASAdSize size);

  // Pictures and their cache files.
  Routine DownloadAdTexture(IASAdSize size);
  static std::string GetAdFilename(IASAdSize size, int offset, const AdData* ad = nullptr);
  void CleanupOldIASTextures();

  // Tiles, impressions and clicks.
  static void RefreshBanners(IASAdSize size, bool forceChangeActive,
                             AdJsonFileData* customData = nullptr);
  void RefreshActiveAdSlots();
  static bool IsAdReady(IASAdSize size, int offset);
  static SharedTexture GetAdTexture(IASAdSize size, int offset, const AdData* ad = nullptr);
  static int GetAdId(IASAdSize size, int offset, const AdData* ad = nullptr);
  static int GetAdTextureId(IASAdSize size, int offset, const AdData* ad = nullptr);
  static std::string GetAdURL(IASAdSize size, int offset, const AdData* ad = nullptr);
  static std::string GetAdPackageName(IASAdSize size, int offset, const AdData* ad = nullptr);
  AdData* GetAdData(IASAdSize size, int offset);
  void OnImpression(int adId);
  void OnClick(int adId);
  void PingURL(const std::string& address);
  void RetryFailedPings();
  void OpenURL(const std::string& link);
  Routine DoPingURL(std::string address);
  Routine DoRetryPingURL(std::string address);
  Routine DoOpenURL(std::string link);

  // Animated pictures.
  static bool IsAnimatedAdTexture(IASAdSize size, int offset, const AdData* ad = nullptr);
  void LoadAnimatedTextures(int adTextureId, IASAdSize size, int offset);
  static const std::vector<IASAnimatedFrameData>* GetAdTextureFrames(IASAdSize size, int offset,
                                                                     const AdData* ad = nullptr);
  void DeleteAnimationFrames(const std::string& searchPattern) const;

 private:
  /// The manager when it is started, or null.
  static IAS_Manager* Ready();
  /// The ad that a tile at that offset shows, or the given one.
  static const AdData* AdAt(IASAdSize size, int offset, const AdData* ad);
  void Detail(const std::string& line) const;
  /// An error: also sent to the crash reports.
  void Problem(const std::string& crash_text, const std::string& detail_text) const;
  void FinishDownload(const std::string& message);
  /// Merges one entry of the reply; false ends the merge.
  bool MergeEntry(const JsonDocument& reply, size_t entry,
                  const std::optional<AdJsonFileData>& snapshot, bool& first_launch);
  void OnPause(bool paused);
  void OnQuit();
  void StartNextAnimatedLoad();
  Routine AsyncLoadAnimatedTextures(int adTextureId, std::string fileName);
  Routine BuildAnimationFrames(int adTextureId, std::string file, std::string base);
  void AddFrameTexture(int adTextureId, const std::string& name, const std::string& png,
                       float seconds, bool cached);
  SharedTexture MakeAdTexture(Picture picture) const;

  Random rotation_{0};
};

}  // namespace vandrel
