/*
 * Opens store pages for rating the game, visiting it or finding more games, and runs the store's
 * review dialog. Links are built from the Listing for the active store and go through
 * OpenOrExplain, which falls back to a toast. Apple's rating page is looked up online once and
 * then kept in the preferences. The dialog needs two events in either order, the service being
 * prepared and the game asking for it; whichever comes second launches it.
 */
#include "services/rating_popup_manager.h"

#include "platform/encoding.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/review.h"
#include "platform/storage.h"
#include "services/analytics/firebase_manager.h"
#include "services/cross_platform_manager.h"
#include "ui/toast.h"

namespace vandrel {
namespace {

constexpr const char* kPromptedKey = "rate_prompted";
constexpr const char* kRatePageKey = "ios_rate_url";

bool IsAppleStore() {
  const StoreKind store = CrossPlatformManager::GetActiveStore();
  return store == StoreKind::AppleAppStore || store == StoreKind::MacAppStore;
}

bool IsAmazonStore() { return CrossPlatformManager::GetActiveStore() == StoreKind::AmazonAppStore; }

/// Empty unless both the host and the id are known.
std::string Address(const std::string& host, const char* path, const std::string& id) {
  return host.empty() || id.empty() ? "" : host + path + id;
}

// An empty link means that the page is unknown. With no toast object either, the call does
// nothing.
void OpenOrExplain(const std::string& link, const std::string& search_for, const char* purpose) {
  if (!link.empty()) return OpenLink(link);
  if (!Config::myToast) return;
  Config::myToast->showToast(fmt::format("Search {} on the {} to {}!", search_for,
                                         CrossPlatformManager::GetCleanStoreName(), purpose));
}

}  // namespace

std::string RatingPopupManager::GamePageURL() const {
  if (IsAppleStore()) {
    return Address(Listing.AppleHost, "/app/id", FirebaseManager::Instance->iosAppStoreId);
  }
  if (IsAmazonStore()) return Address("amzn://apps", "/android?p=", Listing.BundleId);
  // Stores other than Apple's and Amazon's all take this Play address.
  return Address(Listing.PlayHost, "/store/apps/details?id=", Listing.BundleId);
}

std::string RatingPopupManager::GetMoreGamesURL() const {
  if (IsAppleStore()) return Listing.appleDevUrl;
  // The id is tested here because adding the suffix to an empty address would give a non-empty
  // link, and OpenOrExplain would open it instead of showing the toast.
  if (IsAmazonStore()) return Listing.BundleId.empty() ? "" : GamePageURL() + "&showAll=1";
  return Listing.googlePlayDevUrl;
}

void RatingPopupManager::OpenRateLinkURL() {
  if (!IsAppleStore()) return OpenOrExplain(GamePageURL(), Listing.ProductName, "leave a rating");
  if (Preferences::HasKey(kRatePageKey)) {
    return OpenLink(Preferences::GetString(kRatePageKey) + "&action=write-review");
  }
  // No page is stored yet. The lookup stores one and calls this method again, which then takes the
  // branch above.
  Start(LookUpRatePage());
}

void RatingPopupManager::OpenAppStorePage() {
  OpenOrExplain(GamePageURL(), Listing.ProductName, "visit our game page");
}

void RatingPopupManager::OpenMoreGamesLink() {
  OpenOrExplain(GetMoreGamesURL(), Listing.CompanyName, "find more of our games");
}

Routine RatingPopupManager::LookUpRatePage() {
  const std::string url = Address(Listing.AppleLookupHost, "/lookup?bundleId=", Listing.BundleId);
  // Declared outside the block because the reply belongs to the download, which ends with it. It
  // stays empty if there is no lookup address, the request fails or the count is not exactly 1.
  std::string page;
  if (!url.empty()) {
    Download lookup(url);
    co_await lookup.Finish();
    const HttpResponse& reply = lookup.Response();
    if (reply.Error.empty() && JsonTextAt(reply.Body, "/resultCount") == "1") {
      page = JsonTextAt(reply.Body, "/results/0/trackViewUrl").value_or("");
    }
  }
  if (IsSafeLink(page)) {
    // The key must be stored before the call below; otherwise OpenRateLinkURL would find none and
    // start another lookup.
    Preferences::SetString(kRatePageKey, page);
    OpenRateLinkURL();
  } else {
    OpenAppStorePage();
  }
}

void RatingPopupManager::OnStart() {
  hasSeenRatePrompt = Preferences::GetInt(kPromptedKey) == 1;
  // Without preparation the ready flag stays false, so a later ShowRatePrompt only sets the
  // waiting flag and no dialog appears.
  if (hasSeenRatePrompt) return;
  const auto prepared = [this](const std::optional<std::string>& error) {
    if (error) return Log::Error("{}", *error);
    isAndroidReviewPromptReadyToShow = true;
    // ShowRatePrompt was called before the service was ready, so the dialog it asked for opens
    // now.
    if (isWaitingToShowAndroidRatePrompt) LaunchPrompt();
  };
  Service<ReviewService>().Prepare({*this, prepared});
}

void RatingPopupManager::ShowRatePrompt() {
  isWaitingToShowAndroidRatePrompt = true;
  if (isAndroidReviewPromptReadyToShow) LaunchPrompt();
}

void RatingPopupManager::LaunchPrompt() {
  // Clearing both flags keeps a second request in this run from launching again, since only
  // OnStart begins a preparation.
  isWaitingToShowAndroidRatePrompt = isAndroidReviewPromptReadyToShow = false;
  const auto closed = [this](const std::optional<std::string>& error) {
    // After an error nothing is recorded, so the next run prepares the dialog again.
    if (error) return Log::Error("{}", *error);
    hasSeenRatePrompt = true;
    Preferences::SetInt(kPromptedKey, 1);
    Preferences::Save();
  };
  Service<ReviewService>().Show({*this, closed});
}

}  // namespace vandrel
