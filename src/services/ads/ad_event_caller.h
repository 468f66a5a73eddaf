#pragma once

#include "platform/ads.h"
#include "services/first_instance.h"

namespace vandrel {

/// Keeps the game's one banner ready: a large one, for the left of its loading screens.
class AdEventCaller : public FirstInstance<AdEventCaller> {
 public:
  /// At once, or as soon as it has loaded.
  void ShowLoadingScreenAdBanner() { LoadBanner(true); }

  void OnStart() override;

 private:
  void OnAdMobReady();
  void LoadBanner(bool display) const;

  BannerSize size_;
  Int2 corner_{0, 0};
};

}  // namespace vandrel
