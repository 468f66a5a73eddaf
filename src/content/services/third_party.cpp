/*
 * Puts the publisher's services on one root object and copies into each the part of
 * ServiceSettings that it needs. Their waiting, reward and click lock screens follow as children
 * of the same root, so they last as long as the services do.
 */
#include "content/services/third_party.h"

#include "content/services/service_screens.h"
#include "services/ads/ad_event_caller.h"
#include "services/analytics/firebase_manager.h"
#include "services/consent/personalisation_manager.h"
#include "services/crosspromo/ias_manager.h"
#include "services/native/tamsel_core.h"
#include "services/service_settings.h"
#include "services/share_manager.h"
#include "services/statqv_manager.h"

namespace vandrel {

// Fields are filled after Add returns, so a service must not count on them while it is being
// constructed.
void AddPublisherServices(Object& root) {
  const ServiceSettings& settings = ServiceSettings::Get();
  root.Add<TamselCore>();
  root.Add<FirebaseManager>().iosAppStoreId = settings.AppleAppId;
  root.Add<CrossPlatformManager>().targetAndroidStore = settings.Store;

  AdMob_Manager& ads = root.Add<AdMob_Manager>();
  ads.platformAdData = settings.Ads;
  ads.TestMarker = settings.TestMarker;
  // Some unlocks can only be earned by video, so there is a slot for one even with no ad account.
  auto& videos = ads.platformAdData.AndroidAdData.rewardFloorData;
  // Changes the manager's own copy; the shared settings still show no slot.
  if (videos.empty()) videos.push_back({{"local"}});

  root.Add<AdEventCaller>();
  root.Add<PersonalisationManager>();
  root.Add<TenjinManager>().sdkKeys = settings.AttributionKeys;
  root.Add<RatingPopupManager>().Listing = settings.Listing;
  root.Add<STATQV_Manager>().serverAddress = settings.StudioServer;
  root.Add<ShareManager>();
  // The same condition as HasPromoServer, so promo tiles and the manager are present or absent
  // together.
  if (!settings.CrossPromotionServer.empty()) {
    IAS_Manager& promotion = root.Add<IAS_Manager>();
    promotion.serverAddress = settings.CrossPromotionServer;
    promotion.bundleId = settings.Listing.BundleId;
    promotion.appVersion = VANDREL_VERSION;
  }

  AddInterstitialWaitScreen(root);
  AddRewardPanel(root);
  AddClickLock(root);
}

}  // namespace vandrel
