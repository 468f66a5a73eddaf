#pragma once

#include <map>

#include "services/ads/ad_kind.h"

namespace vandrel {

/// Ads that share the screen with the game. Only the active slot's is ever shown. A full-screen
/// overlay hides it, and the last overlay to go gives it back as it was.
class BannerAds : public AdKind {
 public:
  enum class BannerSizeType { NONE, SMARTBANNER, BANNER, LEADERBOARD, MEDIUMRECTANGLE };

  static constexpr BannerSize kSmartBanner{.Kind = BannerSize::Fit::Smart};
  static constexpr BannerSize kBanner{320, 50};
  static constexpr BannerSize kLeaderboard{728, 90};
  static constexpr BannerSize kMediumRectangle{300, 250};

  explicit BannerAds(AdMob_Manager& manager);

  int activeBannerRefId = 0;
  int bannerOverlayDepth = 0;

  /// A slot that holds a banner of this size only moves it; one of another size starts afresh.
  void LoadBannerAd(BannerSize size, BannerPlace place, bool displayImmediately,
                    int bannerRefId = 0);
  /// Slot 0, as the manager's settings have it.
  void PreloadBannerAd();

  /// Unless forced, it only closes one overlay while there are any.
  void ShowBannerAd(int bannerRefId, bool forceShow);
  void HideBannerAd(bool isOverlay);
  void HideBannerAd(int bannerRefId, bool isOverlay);
  /// Unless forced, it only hides the banners.
  void DestroyBannerAd(bool forceDestroy);
  void DestroyBannerAd(int bannerRefId, bool forceDestroy);
  void SetActiveBannerRefId(int bannerRefId);

 private:
  struct Order {
    BannerSize Size;
    BannerPlace Place;
  };

  void Describe(int slot, AdRequest& request) const override;
  void Loaded(int slot) override;
  void AdjustPreload(BannerSize size, const BannerPlace& place);
  Routine ReloadBannerAd(Order order, bool displayImmediately, int slot);
  void ShowIfWanted(int slot);
  /// Marks it neither wanted nor shown, and hides its banner.
  void Hide(int slot);
  void OpenOverlay();

  std::map<int, Order> in_memory_;  ///< by slot, its last request
  bool bannerPrevState = false;     ///< whether it was wanted when the first overlay came
};

}  // namespace vandrel
