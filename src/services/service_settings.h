#pragma once

#include <map>
#include <string>

#include "services/ads/admob_manager.h"
#include "services/cross_platform_manager.h"
#include "services/rating_popup_manager.h"
#include "services/tenjin_manager.h"

namespace vandrel {

/// The publisher's addresses, ad units and keys. They are blank unless settings.json gives them,
/// and a service whose address is blank calls nobody.
struct ServiceSettings {
  /// Those of this run.
  static ServiceSettings& Get();

  AndroidStoreKind Store = AndroidStoreKind::GooglePlay;
  StoreListing Listing;
  std::string AppleAppId;
  std::map<std::string, std::string> StudioPages;  ///< by social network

  AdMob_Manager::PlatformData Ads;
  std::string TestMarker = AdMob_Manager::kDefaultTestMarker;
  TenjinManager::SDKKeys AttributionKeys;
  /// "https://host/" of the cross-promotion server; blank, there are no tiles.
  std::string CrossPromotionServer;
  /// "https://host" that hears of each launch; blank, it hears nothing.
  std::string StudioServer;
};

inline ServiceSettings& ServiceSettings::Get() {
  struct Holder : System {
    ServiceSettings Settings;
  };
  return Runtime::Get<Holder>().Settings;
}

}  // namespace vandrel
