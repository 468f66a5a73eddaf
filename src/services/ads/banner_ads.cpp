/*
 * Keeps at most one of several banner slots on screen, and hides it while overlays are up. For
 * each slot, Wanted is the game's wish and Visible is what has been asked of the banner;
 * ShowIfWanted and Hide keep the two in step. An order is stored in in_memory_ before its slot is
 * requested, because Describe reads it back to fill in the request. Until the network is
 * initialised, a load for slot 0 only changes the settings that PreloadBannerAd uses later.
 */
#include "services/ads/banner_ads.h"

#include <array>

#include "services/ads/admob_manager.h"

namespace vandrel {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string SizeText(const BannerSize& size) {
  if (size.Kind == BannerSize::Fit::Smart) return "SmartBanner";
  if (size.Kind == BannerSize::Fit::Adaptive) return "Adaptive";
  return fmt::format("{}x{}", size.Width, size.Height);
}

/// "Top", or "x, y" for a place given in dp.
std::string PlaceText(const BannerPlace& place) {
  if (const auto* at = std::get_if<Int2>(&place)) return fmt::format("{}, {}", at->x, at->y);
  constexpr std::array kNames{"Top",        "Bottom",      "TopLeft", "TopRight",
                              "BottomLeft", "BottomRight", "Centre"};
  return kNames.at(static_cast<size_t>(std::get<AdPosition>(place)));
}

}  // namespace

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
  if (!manager_.enableAdMob) return;
  manager_.Debug("LoadBannerAd({}, {}, {}, {})", SizeText(size), PlaceText(place),
                 TrueFalse(displayImmediately), bannerRefId);
  if (!Check(bannerRefId)) return;
  // An immediate banner takes over the screen: the other slots are hidden and the overlay count
  // returns to 0, so overlays opened earlier no longer hold it back.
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
    manager_.Debug("Loaded banner size: {}x{} does not match wanted: {}x{}", order.Size.Height,
                   order.Size.Width, size.Height, size.Width);
    Start(ReloadBannerAd({size, place}, displayImmediately, bannerRefId));
  } else {
    if (std::exchange(order.Place, place) != place) {
      manager_.Debug("Repositioning AdMob Banner to {}", PlaceText(place));
      PostToAd(bannerRefId, [place](Ad& banner) { banner.MoveTo(place); });
    }
    ShowIfWanted(bannerRefId);
  }
}

// The settings can hold a standard position but not dp coordinates, so such a place falls back to
// Top. NONE makes PreloadBannerAd return without loading.
void BannerAds::AdjustPreload(BannerSize size, const BannerPlace& place) {
  if (size != kSmartBanner) {
    manager_.mainPreloadBannerType = BannerSizeType::NONE;
  } else {
    const auto* standard = std::get_if<AdPosition>(&place);
    manager_.mainPreloadBannerPosition = standard ? *standard : AdPosition::Top;
  }
}

void BannerAds::PreloadBannerAd() {
  // Indexed by BannerSizeType, so the order must follow that enum. The first entry only fills the
  // place of NONE, which returns before the lookup.
  constexpr std::array kSizes{BannerSize{}, kSmartBanner, kBanner, kLeaderboard, kMediumRectangle};
  if (!Exists(0) || manager_.mainPreloadBannerType == BannerSizeType::NONE) return;
  // Slot 0 may have been asked for before initialisation, when LoadBannerAd could only note
  // Wanted. Without that flag in the last argument, this call would overwrite the wish with false.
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
  // Only the request becomes adaptive. The stored order stays smart, so a second LoadBannerAd with
  // kSmartBanner still matches it and does not start a reload.
  if (order.Size == kSmartBanner && !manager_.useLegacySmartBanners) {
    request.Size.Kind = BannerSize::Fit::Adaptive;
  }
}

void BannerAds::Loaded(int slot) {
  slots_[slot].Wanted ? ShowBannerAd(slot, false) : HideBannerAd(slot, false);
}

void BannerAds::ShowBannerAd(int bannerRefId, bool forceShow) {
  if (!manager_.enableAdMob) return;
  manager_.Debug("ShowBannerAd({})", TrueFalse(forceShow));
  if (!Check(bannerRefId)) return;
  SetActiveBannerRefId(bannerRefId);
  bool wanted = true;
  // Take two overlays over a wanted banner: the depth goes from 0 to 1 to 2, and bannerPrevState
  // is true from the first. One unforced call leaves 1 and returns; the next reaches 0 and
  // restores true. A forced call skips the counting, sets the depth to 0 and wants the banner
  // whatever was saved.
  if (bannerOverlayDepth > 0 && !forceShow) {
    manager_.Debug("bannerOverlayDepth was {}", bannerOverlayDepth);
    if (--bannerOverlayDepth > 0) return;
    manager_.Debug("bannerOverlayDepth is now {} setting wanted visible state to {}",
                   bannerOverlayDepth, TrueFalse(bannerPrevState));
    manager_.Debug("Banner wanted set to prev state: {}", TrueFalse(bannerPrevState));
    wanted = bannerPrevState;
  }
  bannerOverlayDepth = 0;
  slots_[bannerRefId].Wanted = wanted;
  ShowIfWanted(bannerRefId);
}

void BannerAds::ShowIfWanted(int slot) {
  const Slot& state = slots_[slot];
  if (!state.Wanted || state.Visible) return;
  if (state.Ready) {
    // Visible is read when the action runs, so a Hide that came after the posting still wins. The
    // slot is captured by reference and must stay in place until then.
    PostToAd(slot, [&state](Ad& banner) {
      if (state.Visible) banner.Show();
    });
    MarkVisible(slot);
  } else if (state.Loading) {
    manager_.Debug("Banner already loading, now we wait..");
  } else if (in_memory_.contains(slot)) {
    Request(slot);
  }
}

void BannerAds::OpenOverlay() {
  // Only the first overlay saves the state. The hide that follows clears Wanted, so a second save
  // would record false and the banner would stay hidden after the last overlay.
  if (Exists(activeBannerRefId) && bannerOverlayDepth++ == 0) {
    bannerPrevState = slots_[activeBannerRefId].Wanted;
  }
}

void BannerAds::HideBannerAd(bool isOverlay) {
  manager_.Debug("HideBannerAd({})", TrueFalse(isOverlay));
  if (isOverlay) {
    OpenOverlay();
  } else {
    // Its screen has gone, so an overlay that is still up must not bring it back.
    bannerPrevState = false;
  }
  manager_.Debug("bannerOverlayDepth is now {}", bannerOverlayDepth);
  for (int slot = 0; slot < SlotCount(); ++slot) Hide(slot);
}

void BannerAds::HideBannerAd(int bannerRefId, bool isOverlay) {
  manager_.Debug("HideBannerAd({}, {})", bannerRefId, TrueFalse(isOverlay));
  if (!Check(bannerRefId)) return;
  if (isOverlay && bannerRefId == activeBannerRefId) OpenOverlay();
  manager_.Debug("bannerOverlayDepth is now {}", bannerOverlayDepth);
  Hide(bannerRefId);
}

void BannerAds::Hide(int slot) {
  Slot& state = slots_[slot];
  state.Wanted = state.Visible = false;
  if (state.Held && state.Held->Handle) state.Held->Handle->Hide();
}

void BannerAds::DestroyBannerAd(bool forceDestroy) {
  manager_.Debug("DestroyBannerAd({})", TrueFalse(forceDestroy));
  if (!Exists(activeBannerRefId)) return;
  forceDestroy ? Clear(activeBannerRefId) : HideBannerAd(false);
}

void BannerAds::DestroyBannerAd(int bannerRefId, bool forceDestroy) {
  // The slot is made active first because the one-argument form works on the active slot. This
  // also hides the other slots.
  if (!Check(bannerRefId)) return;
  SetActiveBannerRefId(bannerRefId);
  DestroyBannerAd(forceDestroy);
}

void BannerAds::SetActiveBannerRefId(int bannerRefId) {
  if (!Check(bannerRefId)) return;
  // The others are hidden with isOverlay false, so that switching slots does not count as opening
  // an overlay that nobody would close.
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (slot != bannerRefId && (slots_[slot].Wanted || slots_[slot].Visible))
      HideBannerAd(slot, false);
  }
  activeBannerRefId = bannerRefId;
}

}  // namespace vandrel
