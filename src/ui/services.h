#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"

// What the screens ask of the publisher's services. Each does nothing when its service is absent.

namespace vandrel {

bool IsInterstitialReady();
bool IsInterstitialLoading();
void PreloadInterstitials();
/// Shows one after the wait screen, once it has loaded. Until then the game goes on.
void ShowInterstitialAd();
/// Shows one that is ready, or else sees to it that one will be. Returns whether it showed.
bool ShowReadyInterstitial();
float SecondsSinceInterstitial();

void ShowLoadingBanner();
void HideBanner();

bool IsRewardVideoReady();
/// Only the last to ask is paid, and once, however often its button was pressed.
void WatchRewardVideo(Component& asker, std::function<void()> pay);

/// Moves the cross-promotion tiles on to their next games.
void RefreshSquareTiles(bool even_if_shown = false);
void RefreshTallTiles();

void LogScreenView(const std::string& name);
void LogButtonClick(const std::string& name);
void LogMissionComplete(const std::string& name);
void LogMissionFailed(const std::string& name);

/// `network` is "facebook", "instagram" or "youtube".
bool HasStudioPage(const std::string& network);
void OpenStudioPage(const std::string& network);
bool HasRatePage();
void OpenRatePage();

}  // namespace vandrel
