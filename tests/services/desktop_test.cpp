/*
 * Tests the desktop game's own services: the reward panel that stands in for a video, the silence
 * on the network under default settings, and the reading of settings.json. The first two tests
 * start a whole Game and play its loop; the third needs only a storage folder and a listener for
 * log lines.
 */
#include "app/game.h"
#include "content/services/settings_file.h"
#include "platform/http.h"
#include "services/ads/reward_panel.h"
#include "support/hands.h"
#include "support/scene_test.h"
#include "ui/menu/menu46.h"
#include "ui/services.h"

namespace vandrel {
namespace {

TEST(DesktopServicesTest, TheRewardPanelPaysAfterFiveRealSecondsUnlessCancelled) {
  Game game({});
  Hands hands(game.Loop());
  // Fifty frames make a second, so 4.8 seconds are about 240 frames.
  const auto wait = [&](float seconds) {
    for (int frame = 0; frame < seconds * 50; ++frame) game.Loop().Frame();
  };
  wait(0.2f);
  Menu46& menu = *Object::FindAll<Menu46>().at(0);
  ASSERT_TRUE(IsRewardVideoReady());
  const Object& panel = *RewardPanel::Instance->Dialog;
  // Game time stands still from here on, so the panel's countdown has to use real time.
  Time::SetScale(0);

  int paid = 0;
  const std::function<void()> cancels[] = {
      [&] { hands.Tap(Key::Escape); }, [&] { hands.Tap(Key::PadB); }, [&] { hands.Tap(Key::PadA); },
      [&] { hands.Click(Hands::MiddleOf(*panel.FindChild("CANCEL"))); }};
  // Each way of cancelling comes just before the fifth second, and the second after it goes past
  // that mark, so a countdown still running would pay. The menu must also stay where it was,
  // although the same key or click could have acted on it.
  for (const auto& cancel : cancels) {
    WatchRewardVideo(menu, [&] { ++paid; });
    wait(4.8f);
    ASSERT_TRUE(panel.IsActive());
    cancel();
    wait(1);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(menu.StepDraw, Menu46::Screen::Menu);
  }
  EXPECT_EQ(paid, 0);

  WatchRewardVideo(menu, [&] { ++paid; });
  wait(5.3f);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(panel.IsActive());
}

TEST(DesktopServicesTest, WithDefaultSettingsNothingIsFetched) {
  struct Watchdog : HttpClient {
    // Any request fails the test and names its address.
    void Get(const std::string& url, Answer<HttpResponse>) override { ADD_FAILURE() << url; }
  };
  Game game({});
  InstallService<HttpClient>(std::make_unique<Watchdog>());
  for (int frame = 0; frame < 100; ++frame) game.Loop().Frame();
  ShowInterstitialAd();
  ShowLoadingBanner();
  OpenRatePage();
  // Sixty seconds in steps of 0.1, so that delayed requests come out too.
  for (int frame = 0; frame < 600; ++frame) game.Loop().Frame(0.1f);
}

TEST(DesktopServicesTest, SettingsAreReadWholeOrRefusedInOneLine) {
  const Storage storage;
  std::vector<std::string> lines;
  const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });

  DataFolder::Write("settings.json", R"({"store": {"target": "amazon", "bundle_id": "b"},
      "studio_pages": {"youtube": "https://a.test", "facebook": ""},
      "ads": {"android": {"banner": [["x", "y"]]}},
      "cross_promotion": {"server": "https://promo.test"}})");
  const ServiceSettings read = ReadServiceSettings();
  EXPECT_EQ(read.Store, AndroidStoreKind::AmazonAppStore);
  EXPECT_EQ(read.StudioPages.size(), 1);
  EXPECT_THAT(read.Ads.AndroidAdData.bannerFloorData.at(0).floorId, testing::ElementsAre("x", "y"));
  // The missing slash is added, because list paths such as ad/1.json are joined straight to the
  // address.
  EXPECT_EQ(read.CrossPromotionServer, "https://promo.test/");
  EXPECT_THAT(lines, testing::IsEmpty());

  // The cases are a text cut short, a wrong outer type, a banner list without its inner list, and
  // two links that are not https.
  for (const char* damaged : {R"({"store": {"bundle_id": "b")", "[]",
                              R"({"store": {"bundle_id": "b"}, "ads": {"ios": {"banner": ["x"]}}})",
                              R"({"studio_pages": {"youtube": "file:///x"}})",
                              R"({"cross_promotion": {"server": "http://promo.test/"}})"}) {
    lines.clear();
    DataFolder::Write("settings.json", damaged);
    // Some of these hold a valid bundle_id, yet it is not kept: one bad value refuses the whole
    // file.
    EXPECT_EQ(ReadServiceSettings().Listing.BundleId, "");
    EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith("settings.json: "))) << damaged;
  }
}

}  // namespace
}  // namespace vandrel
