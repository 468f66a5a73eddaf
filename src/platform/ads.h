#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace vandrel {

enum class AdFormat { Interstitial, Banner, Rewarded, RewardedInterstitial };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Centre };

/// In dp: pixels of a screen with 160 to the inch.
struct BannerSize {
  /// Smart and Adaptive span the screen, and leave the height to the network.
  enum class Fit { Fixed, Smart, Adaptive };

  int Width = 0;
  int Height = 0;
  Fit Kind = Fit::Fixed;

  bool operator==(const BannerSize&) const = default;
};

/// A standard position, or that of the top left corner in dp from the screen's.
using BannerPlace = std::variant<AdPosition, Int2>;

struct AdRequest {
  AdFormat Format = AdFormat::Interstitial;
  std::string UnitId;
  bool Personalised = false;  ///< the player's consent, for each of the network's partners
  BannerSize Size;
  BannerPlace Place;
};

struct AdError {
  static constexpr int kNoFill = 3;

  int Code = 0;
  std::string Message;
  std::string Response;  ///< what the partners answered, if anything
};

struct AdReward {
  std::string Type;
  double Amount = 0;
};

struct AdRevenue {
  enum class Exactness { Unknown, Estimated, PublisherProvided, Precise };

  int64_t Micros = 0;  ///< millionths of the currency's unit
  std::string Currency;
  Exactness Precision = Exactness::Unknown;
  std::string ResponseId;
  std::string Adapter;
};

/// All that can happen to one ad.
struct AdListener {
  Answer<> Loaded;
  Answer<std::optional<AdError>> FailedToLoad;
  Answer<> Opened;
  Answer<std::optional<AdReward>> Rewarded;  ///< with none, the show has failed
  Answer<> Closed;
  Answer<AdRevenue> Paid;
};

/// An ad, from its request until it is destroyed. A full-screen one shows only once.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Show() {}

  // For banners, which start hidden.
  virtual void Hide() {}
  virtual void MoveTo(const BannerPlace&) {}
};

struct AdNetworkSetup {
  std::string AppId;
  std::vector<std::string> TestDevices;
  bool ChildDirected = false;
  bool UnderAgeOfConsent = false;
  bool PauseBehindAds = false;
};

/// The link to one of the network's partners.
struct AdAdapter {
  std::string Name;
  std::string Description;
};

/// By itself it has no ads at all.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(const AdNetworkSetup& setup, Answer<std::vector<AdAdapter>> done);
  virtual bool IsAdapterReady(const std::string& /*name*/) const { return true; }

  virtual std::unique_ptr<Ad> Load(const AdRequest& request, AdListener listener);
  virtual float BannerPixelWidth(const BannerSize& size) const;

  /// Opens the network's own screen for developers.
  virtual void OpenInspector(Answer<std::optional<AdError>> closed);
};

/// Shows something in place of a reward video, and then tells whether it was seen to its end.
using VideoStandIn = std::function<void(std::function<void(bool watched)> done)>;

/// Has no interstitials and no banners, and a stand-in for every video, so that rewards can be
/// earned offline.
std::unique_ptr<AdNetwork> MakeDesktopAds(VideoStandIn stand_in);

}  // namespace vandrel
