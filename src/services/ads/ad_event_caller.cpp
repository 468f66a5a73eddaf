/*
 * Sizes the loading-screen banner from the screen once ads are ready, then loads it undisplayed. A
 * later request to show it reuses that size and corner.
 */
#include "services/ads/ad_event_caller.h"

#include <cmath>

#include "core/config.h"
#include "platform/application.h"
#include "services/ads/admob_manager.h"

namespace vandrel {

void AdEventCaller::OnStart() {
  Config::MyAdmob = AdMob_Manager::Instance;
  AdEvents::OnAdMobReady.Subscribe(*this, &AdEventCaller::OnAdMobReady);
}

void AdEventCaller::OnAdMobReady() {
  const auto dp = [](float pixels) {
    return static_cast<int>(std::lrint(AdMob_Manager::Instance->PxToDp(pixels)));
  };
  const Vec2 screen = Application::Get().ScreenSize;
  const float left = std::rint(0.05f * screen.x);
  corner_ = {dp(left), dp(std::rint(0.1f * screen.y))};
  // On a screen 1000 pixels wide, left is 50 and the width is 625 - 100 = 525 pixels, before
  // conversion to dp.
  size_ = {dp(std::rint(0.625f * screen.x) - 2 * left), dp(std::rint(0.8f * screen.y))};
  LoadBanner(false);
}

void AdEventCaller::LoadBanner(bool display) const {
  if (const Ref<AdMob_Manager>& ads = AdMob_Manager::Instance) {
    ads->Banners->LoadBannerAd(size_, corner_, display);
  }
}

}  // namespace vandrel
