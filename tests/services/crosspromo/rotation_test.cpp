/*
 * Tests how IAS_Manager merges a list and chooses which game to show, without a network, threads
 * or tiles. ScriptedServer answers inside the request itself, so the outcome depends only on the
 * number of frames played and exact frame counts can be tested. Each test sets the store, device
 * and installed packages first, then calls Start() with its list, then reads the manager's records
 * or asks which letter is shown.
 */
#include "platform/http.h"
#include "services/crosspromo/ias_manager.h"
#include "services/services_test.h"

namespace vandrel {
namespace {

/// Answers at once, from a table, and notes what it was asked.
struct ScriptedServer : HttpClient {
  // Calls done before it returns, so the caller gets its answer while still inside Get(). Replies
  // are found by the full address; any other address gets a 404 with an error text.
  void Get(const std::string& url, Answer<HttpResponse> done) override {
    Asked.push_back(url);
    const auto found = Replies.find(url);
    done(found != Replies.end() ? found->second : HttpResponse{404, "", "HTTP 404"});
  }
  std::map<std::string, HttpResponse> Replies;
  std::vector<std::string> Asked;
};

struct Installed : ScriptedPlugin {
  std::vector<std::string> InstalledPackages(const std::string& prefix) override {
    // One prefix has a fixed answer. Any other gets Packages whole, without filtering, so a test
    // must list names that fit.
    return prefix == "com.tamsel." ? std::vector<std::string>{"x"} : Packages;
  }
  std::vector<std::string> Packages;
};

// Takes the full store link, unlike a package name, because the link's form differs between
// stores. All entries share one id and one picture, so tests tell them apart by slot and letter.
std::string Entry(const std::string& slot, const std::string& link, bool active = true) {
  return fmt::format(R"({{"slotid": "{}", "adid": 1, "updatetime": 3, "active": {},
                          "adurl": "{}", "imgurl": "https://promo.test/p.png"}})",
                     slot, active, link);
}

class RotationTest : public SceneTest {
 protected:
  RotationTest() {
    ServiceSettings::Get().CrossPromotionServer = "https://promo.test/";
    Time::SetScale(0);
  }

  // The reply is stored before the services are made, since it is asked for and answered during
  // the frames that follow or sooner. Thirty frames finish the merge but stay well short of the
  // 200 that a save waits.
  void Start(const std::vector<std::string>& entries, const std::string& list = "ad/1.json") {
    server_.Replies["https://promo.test/" + list] = {
        200, fmt::format(R"({{"slots": [{}]}})", fmt::join(entries, ","))};
    Make("ThirdParty", AddPublisherServices);
    RunFrames(30);
  }

  static IAS_Manager& Manager() { return *IAS_Manager::instance; }
  // A letter of zero means that the slot has nothing to show, and becomes an empty string.
  static std::string Shown(IASAdSize size = IASAdSize::Square, int offset = 0) {
    const char16_t letter = Manager().GetSlotChar(size, offset);
    return letter ? std::string(1, static_cast<char>(letter)) : "";
  }

  // Installs a script as the service and returns it under its own type. Used as a member
  // initialiser, it is in place before Start() creates the manager.
  template <class Interface, class Script>
  static Script& Scripted() {
    InstallService<Interface>(std::make_unique<Script>());
    return static_cast<Script&>(Service<Interface>());
  }

  Storage storage_;
  ScriptedServer& server_ = Scripted<HttpClient, ScriptedServer>();
  ScriptedDevice& device_ = Scripted<Device, ScriptedDevice>();
  Installed& plugin_ = Scripted<NativePlugin, Installed>();
  ScriptedAnalytics& analytics_ = Scripted<AnalyticsService, ScriptedAnalytics>();
};

TEST_F(RotationTest, TwoGamesTakeTurnsAndInstalledOnesComeOnlyWhenNothingElseIs) {
  // The installed name is only the beginning of the package linked in 2a, which ends in abcd, and
  // still marks it as installed.
  plugin_.Packages = {"com.nollardgames.abc"};
  Start({Entry("1a", "https://store.test/details?id=com.other.one&hl=en"),
         Entry("1b", "https://store.test/details?id=com.other.two"),
         Entry("2a", "https://store.test/details?id=com.nollardgames.abcd")});
  // The package name stops at the &, so hl=en is not part of it.
  EXPECT_EQ(Manager().advertData.slotInts[0].advert[0].packageName, "com.other.one");
  EXPECT_THAT(analytics_.Heard, Contains("tamsel_games_installed: 1"));
  // Chosen at random from one choice, then moved on once by the first refresh.
  EXPECT_EQ(Shown(), "a");
  EXPECT_EQ(Shown(IASAdSize::Square, 1), "b");
  IAS_Manager::RefreshBanners(IASAdSize::Square, false);
  EXPECT_EQ(Shown(), "b");
  IAS_Manager::RefreshBanners(IASAdSize::Square, false);
  EXPECT_EQ(Shown(), "a");
  // Only an installed game is left for the tall tile, so it is shown all the same.
  EXPECT_TRUE(Manager().advertData.slotInts[1].advert[0].isInstalled);
  EXPECT_EQ(Shown(IASAdSize::Tall), "a");
}

TEST_F(RotationTest, OnAmazonTelevisionTheListIsTwentyTwoAndTheLinkIsThePackage) {
  ServiceSettings::Get().Store = AndroidStoreKind::AmazonAppStore;
  plugin_.Television = true;
  ServiceSettings::Get().Listing.BundleId = "com.tamsel.vandrel";
  Start({Entry("1a", "amzn://apps/android?p=com.tamsel.vandrel"),
         Entry("1b", "amzn://apps/android?p=com.other.game")},
        "ad/22.json");
  ASSERT_THAT(server_.Asked, Contains("https://promo.test/ad/22.json"));
  const auto& ads = Manager().advertData.slotInts[0].advert;
  // This link has no id parameter, so the whole link serves as the package name.
  EXPECT_EQ(ads[1].packageName, "amzn://apps/android?p=com.other.game");
  EXPECT_TRUE(ads[0].isSelf);
  // Four positions and two games: this game may show itself too.
  EXPECT_EQ(Shown(IASAdSize::Square, 1), "b");
}

TEST_F(RotationTest, AMalformedEntryEndsTheMergeAndEmptyOrUnknownSlotsShowNothing) {
  Start({Entry("2a", "https://store.test/details?id=com.other.one"),
         Entry("7c", "https://store.test/details?id=com.other.far"),
         Entry("2b", "https://store.test/details?id=com.other.two"),
         Entry("2", "https://store.test/details?id=com.other.three"),
         Entry("2c", "https://store.test/details?id=com.other.four")});
  // 2a and 2b are kept and 7c adds no slot. The entry named 2 has no letter and ends the merge, so
  // 2c is not reached.
  const auto& slots = Manager().advertData.slotInts;
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_TRUE(slots[0].advert.empty());
  EXPECT_EQ(slots[1].advert.size(), 2u);
  EXPECT_EQ(Manager().framesUntilIASSave, -1);  // no finishing step
  EXPECT_EQ(Shown(), "");
  // Slot 1 has a record but no ads, so choosing and refreshing must cope with an empty list.
  Manager().RandomizeAdSlots();
  IAS_Manager::RefreshBanners(IASAdSize::Square, true);
  RunFrames(5);
  EXPECT_FALSE(IAS_Manager::IsAdReady(IASAdSize::Square, 0));
  EXPECT_EQ(IAS_Manager::GetAdTexture(IASAdSize::Tall, 0), nullptr);
}

TEST_F(RotationTest, SaveRequestsFoldIntoOneWriteTwoHundredFramesAfterTheLast) {
  Start({Entry("1a", "https://store.test/details?id=com.other.one")});
  // Lets the save that follows the start pass, so that it cannot write the key again later.
  RunFrames(250);
  Preferences::DeleteKey("IASAdvertData");
  Manager().SaveIASData(false);
  RunFrames(150);
  Manager().SaveIASData(false);
  // Now 150 + 199 = 349 frames after the first request but only 199 after the second: each request
  // starts the count anew, and the next frame writes.
  RunFrames(199);
  EXPECT_FALSE(Preferences::HasKey("IASAdvertData"));
  RunFrames(1);
  EXPECT_TRUE(Preferences::HasKey("IASAdvertData"));
}

}  // namespace
}  // namespace vandrel
