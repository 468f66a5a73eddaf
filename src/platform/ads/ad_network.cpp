#include "platform/ads.h"
#include "platform/application.h"

namespace vandrel {
namespace {

class LocalVideo : public Ad {
 public:
  LocalVideo(VideoStandIn stand_in, AdListener listener)
      : stand_in_(std::move(stand_in)), listener_(std::move(listener)) {
    listener_.Loaded();
  }

  void Show() override {
    if (std::exchange(shown_, true)) return;
    listener_.Opened();
    stand_in_([listener = listener_](bool watched) {
      if (watched) listener.Rewarded(AdReward{"reward", 1});
      listener.Closed();
    });
  }

 private:
  VideoStandIn stand_in_;
  AdListener listener_;
  bool shown_ = false;
};

class DesktopAds : public AdNetwork {
 public:
  explicit DesktopAds(VideoStandIn stand_in) : stand_in_(std::move(stand_in)) {}

  std::unique_ptr<Ad> Load(const AdRequest& request, AdListener listener) override {
    if (request.Format != AdFormat::Rewarded) return AdNetwork::Load(request, std::move(listener));
    return std::make_unique<LocalVideo>(stand_in_, std::move(listener));
  }

 private:
  VideoStandIn stand_in_;
};

}  // namespace

void AdNetwork::Initialize(const AdNetworkSetup&, Answer<std::vector<AdAdapter>> done) { done({}); }

std::unique_ptr<Ad> AdNetwork::Load(const AdRequest&, AdListener listener) {
  listener.FailedToLoad(AdError{AdError::kNoFill, "No fill"});
  // An inert ad rather than null: its Show does nothing.
  return std::make_unique<Ad>();
}

float AdNetwork::BannerPixelWidth(const BannerSize& size) const {
  const Application& application = Application::Get();
  if (size.Kind != BannerSize::Fit::Fixed) return application.ScreenSize.x;
  // A width of 320 at a density of 240 gives 320 * 240 / 160 = 480 pixels.
  return size.Width * application.ScreenDensity / 160;
}

void AdNetwork::OpenInspector(Answer<std::optional<AdError>> closed) {
  closed(AdError{.Message = "there is no ad network"});
}

std::unique_ptr<AdNetwork> MakeDesktopAds(VideoStandIn stand_in) {
  return std::make_unique<DesktopAds>(std::move(stand_in));
}

}  // namespace vandrel
