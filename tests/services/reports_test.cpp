/*
 * Checks what the publisher services send out: analytics events, ad revenue for attribution,
 * haptic levels, store links and the rating dialog. The analytics tests hold back or change the
 * answer to the dependency check and then compare the exact order of what was sent. The store
 * tests give the settings made-up hosts, so that the links built from them can be compared in
 * full.
 */
#include "platform/application.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/review.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/native/tamsel_core.h"
#include "services/services_test.h"

namespace vandrel {
namespace {

using Analytics = FirebaseAnalyticsManager;
using ReportsTest = ServicesTest;

// Calls made before the service is ready, even before Wake, are queued. Once the check is
// answered, the user id and app_open go first, and the queue follows in later frames.
TEST_F(ReportsTest, EarlyCallsFollowAppOpenInTheirOwnOrder) {
  Preferences::SetString("firebase_user_id", "me");
  analytics_.Status.reset();
  Analytics::LogScreen("Main Menu");
  Wake();
  RunFrames(5);
  Analytics::LogEvent(TamselEventCategory::MISSION_COMPLETE, "");
  // A value of 0 is real data and has to be sent; the call above leaves no entry in the list
  // below.
  Analytics::LogEvent(TamselEventCategory::LEVEL_UP, 0);
  EXPECT_THAT(analytics_.Heard, IsEmpty());

  analytics_.Checked(AnalyticsStatus::Available);
  RunFrames(1);
  EXPECT_THAT(analytics_.Heard, ElementsAre("user me", "app_open"));
  RunFrames(5);
  EXPECT_THAT(
      analytics_.Heard,
      ElementsAre("user me", "app_open", "screen_view screen_name=main_menu",
                  "app_store type=googleplay", "app_store: googleplay", "level_up value=0"));
}

// The id is made and saved even though the service can't start, so a later session can use the
// same one. Its shape is 8-4-4-4-12 lower-case hex digits.
TEST_F(ReportsTest, AFailedStartSendsNothingAndStillKeepsANewId) {
  analytics_.Status = AnalyticsStatus::Missing;
  StartAds();
  EXPECT_THAT(analytics_.Heard, IsEmpty());
  EXPECT_TRUE(FirebaseManager::Instance->isFirstSession);
  EXPECT_THAT(Preferences::GetString("firebase_user_id"),
              testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(ReportsTest, TextsAreFittedToTheServicesRules) {
  using enum Analytics::FormatType;
  // Both kinds turn to lower case, and the blank and each bracket become an underscore. The dot
  // survives in a value but not in a name.
  EXPECT_EQ(Analytics::FixFormatting("Ab.c (beta)", EventParameterValue), "ab.c__beta_");
  EXPECT_EQ(Analytics::FixFormatting("Ab.c (beta)", EventName), "ab_c__beta_");
  const std::string stem(23, 'a');
  // The result has 23 + 1 = 24 characters but 25 bytes in UTF-8, so the cut counts characters. A
  // cut after 24 bytes would split the last letter.
  EXPECT_EQ(Analytics::FixFormatting(stem + "éé", UserPropertyName), stem + "é");

  StartAds();
  FirebaseManager::Instance->debugMode = true;
  Analytics::LogEvent("Session Start");
  EXPECT_THAT(analytics_.Heard, Not(Contains("session_start")));
}

// Coming back to the game connects again, but only once consent is settled: of the two "connect"
// entries one belongs to the start after consent and one to the return.
TEST_F(ReportsTest, AttributionConnectsAfterConsentAndHearsOfRevenue) {
  struct Script : AttributionService {
    void Connect() override { Heard.push_back("connect"); }
    void SendAdRevenue(const std::string& json) override { Heard.push_back(json); }
    std::vector<std::string> Heard;
  };
  const Script& service = Scripted<AttributionService, Script>();
  ServiceSettings::Get().AttributionKeys.google = "key";
  const auto leave_and_return = [] {
    for (const bool focus : {false, true}) Application::Get().SetFocus(focus);
  };
  Wake();
  RunFrames(5);
  leave_and_return();
  EXPECT_THAT(service.Heard, IsEmpty());

  AskForConsent();
  RunFrames(10);
  leave_and_return();
  // The quote inside the response id has to come out escaped, or the JSON would break there. The
  // amount is in millionths, so 5000 stands for 0.005 EUR.
  network_.Loads.at(0).Listener.Paid({5000, "EUR", AdRevenue::Exactness::Precise, "r\"1", "one"});
  RunFrames(1);
  EXPECT_THAT(service.Heard,
              ElementsAre("connect", "connect",
                          R"({"currency_code":"EUR","ad_unit_id":"local","response_id":"r\"1",)"
                          R"("precision_type":"Precise","mediation_adapter_class_name":"one",)"
                          R"("value_micros":5000})"));
}

// A failed attach is not remembered: the first call gives 0, and the next one tries again and gets
// the real density.
TEST_F(ReportsTest, ThePluginIsSetUpByTheFirstCallThatCan) {
  plugin_.AttachResult = -1;
  EXPECT_EQ(TamselCore::GetDensity(), 0);
  plugin_.AttachResult = 0;
  EXPECT_EQ(TamselCore::GetDensity(), 420);
  // The results fit four levels with halves rounded to the even number: 0.625 * 4 = 2.5 gives 2
  // and 0.875 * 4 = 3.5 gives 4. Below that 0.1 is raised to 1, and 9.0 is held at 4.
  for (const float strength : {0.1f, 0.625f, 0.875f, 9.0f})
    TamselCore::DoHapticFeedback(strength, false);
  EXPECT_THAT(plugin_.Levels, ElementsAre(1, 2, 4, 4));
}

class StoreTest : public ServicesTest {
 protected:
  struct Browser : LinkOpener {
    void Open(const std::string& link) override { Opened.push_back(link); }
    std::vector<std::string> Opened;
  };

  StoreTest() {
    ServiceSettings::Get().AppleAppId = "7";
    ServiceSettings::Get().Listing = {.BundleId = "b",
                                      .PlayHost = "https://play.test",
                                      .AppleHost = "https://apps.test",
                                      .AppleLookupHost = "https://lookup.test"};
  }

  Browser& browser_ = Scripted<LinkOpener, Browser>();
};

// The scheme is compared without regard to case, and a web link needs a host and may hold no blank
// or line break. The Amazon store's own scheme is let through as well.
TEST_F(StoreTest, OnlyLinksToTheWebOrAStoreOpen) {
  for (const char* link : {"file:///etc/passwd", "-https://a", "https://", "https://a b",
                           "https://a\nb", "javascript:x", "HTTPS://a.test"}) {
    OpenLink(link);
  }
  Wake();
  RatingPopupManager::Instance->OpenRateLinkURL();
  CrossPlatformManager::Instance->targetAndroidStore = AndroidStoreKind::AmazonAppStore;
  RatingPopupManager::Instance->OpenMoreGamesLink();
  EXPECT_THAT(browser_.Opened,
              ElementsAre("HTTPS://a.test", "https://play.test/store/apps/details?id=b",
                          "amzn://apps/android?p=b&showAll=1"));
}

TEST_F(StoreTest, ALookUpStoresOnlyAUsableLink) {
  struct Server : HttpClient {
    void Get(const std::string&, Answer<HttpResponse> done) override { done({200, Body}); }
    std::string Body;
  };
  Server& server = Scripted<HttpClient, Server>();
  device_.Kind = DeviceFamily::Ios;
  Wake();
  // Empties the browser's list as it returns it, so each reply is judged by its own link alone.
  const auto rate = [&](const char* reply) {
    server.Body = reply;
    RatingPopupManager::Instance->OpenRateLinkURL();
    RunFrames(3);
    return std::exchange(browser_.Opened, {});
  };
  // None of these may be stored, since a stored link would be used in place of the next look-up.
  // Each falls back to the address built from the app id 7. The last one fails on its count of 2,
  // although its link is usable.
  for (const char* reply : {"", "<html>", R"({"resultCount":1,"results":[]})",
                            R"({"resultCount":1,"results":[{"trackViewUrl":"file:///x"}]})",
                            R"({"resultCount":2,"results":[{"trackViewUrl":"https://a.test"}]})"}) {
    EXPECT_THAT(rate(reply), ElementsAre("https://apps.test/app/id7")) << reply;
    EXPECT_FALSE(Preferences::HasKey("ios_rate_url"));
  }
  // The link already has a query, so the action is joined on with "&" and not with a second "?".
  EXPECT_THAT(rate(R"({"resultCount":1,"results":[{"trackViewUrl":"https://a.test?x"}]})"),
              ElementsAre("https://a.test?x&action=write-review"));
}

// Both steps answer at once. The count is 1 after the first request and has to be still 1 after
// the second.
TEST_F(StoreTest, TheRatingDialogWaitsToBePreparedAndShowsOnce) {
  struct Script : ReviewService {
    void Prepare(Outcome prepared) override { prepared({}); }
    void Show(Outcome closed) override {
      ++Shows;
      closed({});
    }
    int Shows = 0;
  };
  const Script& store = Scripted<ReviewService, Script>();
  Wake();
  for (int ask = 0; ask < 2; ++ask) {
    RatingPopupManager::Instance->ShowRatePrompt();
    RunFrames(5);
    EXPECT_EQ(store.Shows, 1);
  }
  EXPECT_EQ(Preferences::GetInt("rate_prompted"), 1);
}

}  // namespace
}  // namespace vandrel
