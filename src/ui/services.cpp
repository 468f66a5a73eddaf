#include "ui/services.h"

namespace vandrel {

bool IsInterstitialReady() { return false; }
bool IsInterstitialLoading() { return false; }
void PreloadInterstitials() {}
void ShowInterstitialAd() {}

bool ShowReadyInterstitial() {
  const bool ready = IsInterstitialReady();
  if (ready) {
    ShowInterstitialAd();
  } else if (!IsInterstitialLoading()) {
    PreloadInterstitials();
  }
  return ready;
}

float SecondsSinceInterstitial() { return 0; }
void ShowLoadingBanner() {}
void HideBanner() {}
bool IsRewardVideoReady() { return false; }
void WatchRewardVideo(Component&, std::function<void()>) {}
void RefreshSquareTiles(bool) {}
void RefreshTallTiles() {}
void LogScreenView(const std::string&) {}
void LogButtonClick(const std::string&) {}
void LogMissionComplete(const std::string&) {}
void LogMissionFailed(const std::string&) {}
bool HasStudioPage(const std::string&) { return false; }
void OpenStudioPage(const std::string&) {}
bool HasRatePage() { return false; }
void OpenRatePage() {}

}  // namespace vandrel
