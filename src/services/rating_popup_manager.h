#pragma once

#include <string>
#include <string_view>

#include "services/first_instance.h"

namespace vandrel {

/// Where the game is found in the stores. A host is such as "https://store.example".
struct StoreListing {
  std::string BundleId;
  std::string ProductName = "Vandrel";
  std::string CompanyName = "Tamsel";
  std::string PlayHost;
  std::string AppleHost;
  std::string AppleLookupHost;
  std::string googlePlayDevUrl;
  std::string appleDevUrl;
};

/// Opens the game's pages in its store, and the store's own rating dialog. Where a page has no
/// address, a toast tells the player what to search for.
class RatingPopupManager : public FirstInstance<RatingPopupManager> {
 public:
  StoreListing Listing;
  bool hasSeenRatePrompt = false;

  void OpenRateLinkURL();
  void OpenAppStorePage();
  void OpenMoreGamesLink();
  std::string GetMoreGamesURL() const;

  /// Now, or as soon as the store has prepared it; at most once.
  void ShowRatePrompt();

  void OnStart() override;

 private:
  std::string GamePageURL() const;
  Routine LookUpRatePage();
  void LaunchPrompt();

  bool isWaitingToShowAndroidRatePrompt = false;
  bool isAndroidReviewPromptReadyToShow = false;
};

}  // namespace vandrel
