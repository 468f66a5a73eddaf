/*
 * Answers what tiles ask about their ad, moves slots on when asked and reports impressions and
 * clicks to the server. The static getters resolve a size and an offset through AdAt, unless the
 * caller passes the ad it already holds. Reports run as routines that count themselves in
 * activePings, which DoOpenURL watches before it leaves for the link. A failed report is counted
 * under its address in failedPingURLs until a retry succeeds.
 */
#include "platform/device.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/log.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/crosspromo/ias_manager.h"

namespace vandrel {
namespace {

constexpr float kLongestLinkWait = 2;  ///< real seconds for the pings to leave

}  // namespace

// With the manager's own list the slot moves on to its next ad. With custom data the rotation
// stays where it is and only the pictures are requested. A missing slot leads to a new download of
// the list, if none has started this session and the device is online.
void IAS_Manager::RefreshBanners(IASAdSize size, bool forceChangeActive,
                                 AdJsonFileData* customData) {
  IAS_Manager* self = Ready();
  if (!self) return;
  if (self->GetAdSlotData(size, customData)) {
    self->Detail(fmt::format("Refreshing banners for adSize: {} has custom data? {}",
                             static_cast<int>(size), customData ? "YES" : "NO"));
    if (customData) {
      self->Start(self->DownloadAdTexture(size));
    } else {
      self->IncSlotChar(size);
    }
    // Raised before the new pictures can be there, since DownloadAdTexture waits a frame first;
    // OnIASImageDownloaded follows for them. It is raised for a blacklisted slot too, although
    // that one did not move.
    if (forceChangeActive) OnForceChangeWanted.Raise(size);
  } else if (!self->hasStartedIASDataDownloadThisSession && Service<Device>().IsOnline()) {
    Log::Info("Internet reachable, retrying IAS data download..");
    self->ReDownloadIASData();
  } else {
    self->Detail(fmt::format("Refresh failed, blacklisted? Slot {}", static_cast<int>(size)));
  }
}

void IAS_Manager::RefreshActiveAdSlots() {
  if (!storeSupportsIAS) return;
  Detail("Refreshing active ad slots..");
  // Stops at the first slot number that is missing, so the numbers must run from 1 without gaps.
  for (int number = 1; GetAdSlotData(static_cast<IASAdSize>(number)); ++number)
    RefreshBanners(static_cast<IASAdSize>(number), false);
}

// Gives null without a ready manager even when the caller passed an ad. GetAdTexture counts on
// this when it uses instance after checking only the ad.
const AdData* IAS_Manager::AdAt(IASAdSize size, int offset, const AdData* ad) {
  IAS_Manager* self = Ready();
  if (!self) return nullptr;
  return ad ? ad : self->GetAdDataByChar(size, self->GetSlotChar(size, offset));
}

AdData* IAS_Manager::GetAdData(IASAdSize size, int offset) {
  return GetAdDataByChar(size, GetSlotChar(size, offset));
}

bool IAS_Manager::IsAdReady(IASAdSize size, int offset) {
  const AdData* ad = AdAt(size, offset, nullptr);
  return ad && ad->isTextureReady;
}

SharedTexture IAS_Manager::GetAdTexture(IASAdSize size, int offset, const AdData* ad) {
  ad = AdAt(size, offset, ad);
  // The number is also part of the stored list, so it is checked against the textures that exist
  // now.
  if (!ad || ad->adTextureId < 0 || ad->adTextureId >= std::ssize(instance->advertTextures))
    return nullptr;
  return instance->advertTextures[static_cast<size_t>(ad->adTextureId)].staticTexture;
}

int IAS_Manager::GetAdId(IASAdSize size, int offset, const AdData* ad) {
  ad = AdAt(size, offset, ad);
  return ad ? ad->adUniqueId : -1;
}

int IAS_Manager::GetAdTextureId(IASAdSize size, int offset, const AdData* ad) {
  ad = AdAt(size, offset, ad);
  return ad ? ad->adTextureId : -1;
}

std::string IAS_Manager::GetAdURL(IASAdSize size, int offset, const AdData* ad) {
  ad = AdAt(size, offset, ad);
  return ad ? ad->adUrl : "";
}

std::string IAS_Manager::GetAdPackageName(IASAdSize size, int offset, const AdData* ad) {
  ad = AdAt(size, offset, ad);
  return ad ? ad->packageName : "";
}

// Each ad id is reported once while it stays in loggedImpressions. The address joins the settings
// and the ids: slot 5 and ad 12 give "track/5/12" after serverAddress, which must end in a slash.
void IAS_Manager::OnImpression(int adId) {
  if (!storeSupportsIAS || adId < 0 ||
      std::ranges::find(loggedImpressions, adId) != loggedImpressions.end())
    return;
  // Recorded before the ping is answered, so further impressions do not send it again; a failure
  // is left to RetryFailedPings.
  loggedImpressions.push_back(adId);
  const std::string address = fmt::format("{}track/{}/{}", serverAddress, activeSlotId, adId);
  Start(DoPingURL(address));
  Detail("Logging IAS impression to: " + address);
}

// Analytics hears of every click on a valid id, the server only of the first one for each ad.
void IAS_Manager::OnClick(int adId) {
  if (!storeSupportsIAS || adId < 0) return;
  FirebaseAnalyticsManager::LogEvent(TamselEventCategory::TamselScripts::IAS_CLICK);
  if (std::ranges::find(loggedClicks, adId) != loggedClicks.end()) return;
  loggedClicks.push_back(adId);
  const std::string address = fmt::format("{}click/{}/{}", serverAddress, activeSlotId, adId);
  Start(DoPingURL(address));
  Detail("Logging IAS click to: " + address);
}

void IAS_Manager::PingURL(const std::string& address) { Start(DoPingURL(address)); }

void IAS_Manager::RetryFailedPings() {
  // Goes over a copy, because a retry that succeeds erases its entry from failedPingURLs.
  for (const auto& [address, count] : std::map(failedPingURLs)) {
    // One retry for each recorded failure: an address that failed three times is requested three
    // times.
    for (int i = 0; i < count; ++i) Start(DoRetryPingURL(address));
  }
}

void IAS_Manager::OpenURL(const std::string& link) { Start(DoOpenURL(link)); }

// The address is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the wait.
Routine IAS_Manager::DoPingURL(std::string address) {
  ++activePings;
  Download ping(address);
  co_await ping.Finish();
  // Lowered on success and failure alike; a missed decrement would make every later link wait the
  // full time.
  --activePings;
  if (ping.Response().Error.empty() && ping.Response().Status == 200) {
    Detail("Successfully pinged: " + address);
  } else {
    Detail("Ping failed, it will retry soon: " + address);
    ++failedPingURLs[address];
  }
}

// Unlike DoPingURL it does not add to the count when it fails, since the failure is already
// recorded and stays for the next round.
Routine IAS_Manager::DoRetryPingURL(std::string address) {
  ++activePings;
  Download ping(address);
  co_await ping.Finish();
  --activePings;
  if (ping.Response().Error.empty() && ping.Response().Status == 200) {
    Detail("Successful response retrying URL ping - " + address);
    // Looked up again after the wait, as another retry may have removed the entry. A count of 2
    // drops to 1, and the next success erases it.
    const auto found = failedPingURLs.find(address);
    if (found != failedPingURLs.end() && --found->second <= 0) failedPingURLs.erase(found);
  } else if (advancedLogging) {
    Log::Error("Invalid response retrying URL ping - {} response code: {}", address,
               ping.Response().Status);
  }
}

// Gives a click's ping time to leave before the player is taken out of the game. The wait covers
// every active ping, and the link opens even if some are still unanswered when it runs out.
Routine IAS_Manager::DoOpenURL(std::string link) {
  co_await NextFrame();
  for (float waited = 0; activePings > 0 && waited < kLongestLinkWait; waited += Time::RealDelta())
    co_await NextFrame();
  OpenLink(link);
}

}  // namespace vandrel
