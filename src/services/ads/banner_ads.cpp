#include "services/ads/banner_ads.h"

#include <array>

#include "services/ads/admob_manager.h"

namespace vandrel {

BannerAds::BannerAds(AdMob_Manager& manager)
    : AdKind(manager, {.Format = AdFormat::Banner,
                       .Name = "banner",
                       .Title = "Banner",
                       .Invalid = " is an invalid banner ad ref id, increase the size of the "
                                  "bannerId array to increase how many banner ads can be loaded "
                                  "at once.",
                       .FirstLoadMetric = "first_ban_load",
                       .FailurePrefix = "banner_load_failed_",
                       .Ready = AdEvents::OnBannerAdReady,
                       .Shown = AdEvents::OnBannerAdShown,
                       .FailedToLoad = AdEvents::OnBannerAdFailedToLoad}) {}

void BannerAds::LoadBannerAd(BannerSize size, BannerPlace place, bool displayImmediately,
                             int bannerRefId) {
  if (!manager_.enableAdMob || !Check(bannerRefId)) return;
  if (displayImmediately) {
    SetActiveBannerRefId(bannerRefId);
    bannerOverlayDepth = 0;
  }
  Slot& state = slots_[bannerRefId];
  state.Wanted = displayImmediately;

  if (!manager_.isAdMobInitialized) {
    if (bannerRefId == 0) AdjustPreload(size, place);
  } else if (!state.IsBusy()) {
    in_memory_[bannerRefId] = {size, place};
    Request(bannerRefId);
  } else if (Order& order = in_memory_.at(bannerRefId); order.Size != size) {
    Start(ReloadBannerAd({size, place}, displayImmediately, bannerRefId));
  } else {
    if (std::exchange(order.Place, place) != place) {
      PostToAd(bannerRefId, [place](Ad& banner) { banner.MoveTo(place); });
    }
    ShowIfWanted(bannerRefId);
  }
}

void BannerAds::AdjustPreload(BannerSize size, const BannerPlace& place) {
  if (size != kSmartBanner) {
    manager_.mainPreloadBannerType = BannerSizeType::NONE;
  } else {
    const auto* standard = std::get_if<AdPosition>(&place);
    manager_.mainPreloadBannerPosition = standard ? *standard : AdPosition::Top;
  }
}

void BannerAds::PreloadBannerAd() {
  constexpr std::array kSizes{BannerSize{}, kSmartBanner, kBanner, kLeaderboard, kMediumRectangle};
  if (!Exists(0) || manager_.mainPreloadBannerType == BannerSizeType::NONE) return;
  LoadBannerAd(kSizes.at(static_cast<size_t>(manager_.mainPreloadBannerType)),
               manager_.mainPreloadBannerPosition,
               manager_.mainDisplayPreloadBannerImmediately || slots_[0].Wanted);
}

Routine BannerAds::ReloadBannerAd(Order order, bool displayImmediately, int slot) {
  manager_.Debug("Reloading banner ad..");
  Clear(slot);
  // Kept in the slot, so that hiding the banners meanwhile still holds.
  slots_[slot].Wanted = displayImmediately;
  co_await Frames(10);
  LoadBannerAd(order.Size, order.Place, slots_[slot].Wanted, slot);
}

void BannerAds::Describe(int slot, AdRequest& request) const {
  const Order& order = in_memory_.at(slot);
  request.Size = order.Size;
  request.Place = order.Place;
  if (order.Size == kSmartBanner && !manager_.useLegacySmartBanners) {
    request.Size.Kind = BannerSize::Fit::Adaptive;
  }
}

void BannerAds::Loaded(int slot) {
  slots_[slot].Wanted ? ShowBannerAd(slot, false) : HideBannerAd(slot, false);
}

void BannerAds::ShowBannerAd(int bannerRefId, bool forceShow) {
  if (!manager_.enableAdMob || !Check(bannerRefId)) return;
  SetActiveBannerRefId(bannerRefId);
  const bool closes_overlay = bannerOverlayDepth > 0 && !forceShow;
  bannerOverlayDepth = closes_overlay ? bannerOverlayDepth - 1 : 0;
  manager_.Debug("bannerOverlayDepth is now {}", bannerOverlayDepth);
  if (bannerOverlayDepth > 0) return;
  slots_[bannerRefId].Wanted = !closes_overlay || bannerPrevState;
  ShowIfWanted(bannerRefId);
}

void BannerAds::ShowIfWanted(int slot) {
  const Slot& state = slots_[slot];
  if (!state.Wanted || state.Visible) return;
  if (state.Ready) {
    PostToAd(slot, [&state](Ad& banner) {
      if (state.Visible) banner.Show();
    });
    MarkVisible(slot);
  } else if (in_memory_.contains(slot)) {
    Request(slot);
  }
}

void BannerAds::OpenOverlay() {
  if (Exists(activeBannerRefId) && bannerOverlayDepth++ == 0) {
    bannerPrevState = slots_[activeBannerRefId].Wanted;
  }
}

void BannerAds::HideBannerAd(bool isOverlay) {
  if (isOverlay) {
    OpenOverlay();
  } else {
    // Its screen has gone, so an overlay that is still up must not bring it back.
    bannerPrevState = false;
  }
  for (int slot = 0; slot < SlotCount(); ++slot) HideBannerAd(slot, false);
}

void BannerAds::HideBannerAd(int bannerRefId, bool isOverlay) {
  if (!Check(bannerRefId)) return;
  if (isOverlay && bannerRefId == activeBannerRefId) OpenOverlay();
  Slot& state = slots_[bannerRefId];
  state.Wanted = state.Visible = false;
  if (state.Held && state.Held->Handle) state.Held->Handle->Hide();
}

void BannerAds::DestroyBannerAd(bool forceDestroy) {
  if (!Exists(activeBannerRefId)) return;
  forceDestroy ? Clear(activeBannerRefId) : HideBannerAd(false);
}

void BannerAds::DestroyBannerAd(int bannerRefId, bool forceDestroy) {
  if (!Check(bannerRefId)) return;
  SetActiveBannerRefId(bannerRefId);
  DestroyBannerAd(forceDestroy);
}

void BannerAds::SetActiveBannerRefId(int bannerRefId) {
  if (!Check(bannerRefId)) return;
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (slot != bannerRefId) HideBannerAd(slot, false);
  }
  activeBannerRefId = bannerRefId;
}

}  // namespace vandrel
