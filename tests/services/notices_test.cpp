/*
 * Runs the publisher services over scripted back ends and compares what those back ends and the
 * log heard with exact lists. The fixtures put their fakes in place while they are constructed,
 * Wake then builds the services, and the frames that follow let queued work reach the fakes. Some
 * fakes answer at once, while the messaging one keeps its callbacks so that a test can choose
 * when, and in what order, they are answered. The desktop notice tests use no fixture: they drive
 * the real desktop plugin over a storage and a runtime of their own.
 */
#include "platform/application.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/messaging.h"
#include "platform/scene/world.h"
#include "platform/share.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/firebase_messaging_manager.h"
#include "services/click_lock_manager.h"
#include "services/share_manager.h"
#include "services/statqv_manager.h"
#include "services_test.h"

namespace vandrel {
namespace {

using testing::HasSubstr;

// Replies from inside Get, so the caller's callback has run before Get returns. Each entry joins
// the address with FirstLaunchQV as it stood at that moment, so one comparison covers both the
// request and the order of saving.
struct StudioServer : HttpClient {
  void Get(const std::string& url, Answer<HttpResponse> done) override {
    // The preference must already be saved when the ping leaves.
    Asked.push_back(
        fmt::format("{} (first launch kept: {})", url, Preferences::GetInt("FirstLaunchQV")));
    done(Reply);
  }
  // Status, body and error text; a failed connection is played with status 0 and an error.
  HttpResponse Reply{200, "ignored", ""};
  std::vector<std::string> Asked;
};

struct Browser : LinkOpener {
  void Open(const std::string& link) override { Opened.push_back(link); }
  std::vector<std::string> Opened;
};

/// Lines of the developer log, while it lives.
struct Heard {
  // Declared before Listener, so it exists before the first line can arrive and is destroyed after
  // the listener has gone.
  std::vector<std::string> Lines;
  // The callback holds this object's address, so a Heard has to stay where it was made. The view
  // is copied into a string, because the logger's text need not outlive the call.
  LogListener Listener{[this](LogLevel, std::string_view line) { Lines.emplace_back(line); }};
};

class LaunchTest : public ServicesTest {
 protected:
  // The address is in place before a test calls Wake, so the services find it however early they
  // read it.
  LaunchTest() { ServiceSettings::Get().StudioServer = "https://studio.test"; }
  StudioServer& server_ = Scripted<HttpClient, StudioServer>();
};

// The fresh storage holds no FirstLaunchQV, which is what makes this launch the first. The
// recorded 1 shows that the mark was written before the request left.
TEST_F(LaunchTest, TheFirstLaunchIsANewPlayerAndSchedulesTheVehicleNoticesOnce) {
  Wake();
  RunFrames(3);
  EXPECT_THAT(server_.Asked, ElementsAre("https://studio.test/heli/version.php?do=new&type="
                                         "sorvelquint (first launch kept: 1)"));
  // The order counts: group, then the channel inside it, then the cancels, and only then the
  // schedules. Cancelling after scheduling would remove the new notices, as both use ids 1 to 3.
  // The delays are 1, 6 and 12 days in seconds, for example 6 * 86400 = 518400.
  EXPECT_THAT(plugin_.Notices,
              ElementsAre("group new_vehicles", "channel timed_vehicle_unlocks in new_vehicles",
                          "cancel 1", "cancel 2", "cancel 3",
                          "schedule 1 after 86400 on timed_vehicle_unlocks: New vehicle!",
                          "schedule 2 after 518400 on timed_vehicle_unlocks: New vehicle!",
                          "schedule 3 after 1036800 on timed_vehicle_unlocks: New vehicle!"));
}

TEST_F(LaunchTest, ALaterLaunchIsAVisitAndAFailedPingIsOnlyLogged) {
  // This mark alone turns the ping from "new" into "visit" and keeps the notices from being
  // scheduled again.
  Preferences::SetInt("FirstLaunchQV", 1);
  server_.Reply = {0, "", "could not connect"};
  Heard heard;
  Wake();
  // Reached through Instance, so it has to follow Wake.
  STATQV_Manager::Instance->isDebug = true;
  RunFrames(3);
  EXPECT_THAT(server_.Asked, ElementsAre(HasSubstr("/heli/version.php?do=visit&type=sorvelquint")));
  // The group and the channel are set up on later launches too; nothing is cancelled, so notices
  // that still wait from the first launch are left alone.
  EXPECT_THAT(plugin_.Notices,
              ElementsAre("group new_vehicles", "channel timed_vehicle_unlocks in new_vehicles"));
  EXPECT_THAT(heard.Lines, Contains("STATQV_Manager Error : could not connect"));
}

// Each call builds a new plugin, as a new run of the game would, so whatever one call knows of
// another has to come from the saved file.
TEST(DesktopNoticesTest, AreKeptAcrossRunsAndTakenOnceDue) {
  const Storage storage;
  Runtime runtime;
  // A fixed date keeps the test apart from the real clock; moving StartDate on plays the passing
  // of time between runs.
  const auto start = std::chrono::system_clock::from_time_t(1'900'000'000);
  World::Current().Clocks.StartDate = start;
  const auto take = [] { return MakeDesktopPlugin()->TakeDueNotifications(); };

  MakeDesktopPlugin()->ScheduleNotification({.Id = 1, .Title = "soon", .AfterSeconds = 10});
  MakeDesktopPlugin()->ScheduleNotification({.Id = 2, .Title = "later", .AfterSeconds = 20});
  MakeDesktopPlugin()->ScheduleNotification({.Id = 3, .Title = "cancelled", .AfterSeconds = 5});
  // Takes the place of the first notice with id 1: "soon" was due at 10 seconds and would also be
  // due at the look at 15 if it had been kept beside this one.
  MakeDesktopPlugin()->ScheduleNotification({.Id = 1, .Title = "again", .AfterSeconds = 12});
  MakeDesktopPlugin()->CancelNotification(3);
  EXPECT_TRUE(take().empty());

  // At 15 seconds the notice due at 12 is ready, the one due at 20 is not, and the one due at 5
  // was cancelled.
  World::Current().Clocks.StartDate = start + std::chrono::seconds(15);
  const std::vector<LocalNotification> due = take();
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].Title, "again");
  EXPECT_TRUE(take().empty()) << "each is shown once";

  World::Current().Clocks.StartDate = start + std::chrono::days(1);
  ASSERT_EQ(take().size(), 1u);
  // Taking a notice has to remove it from the file as well, or the next run would show it again. A
  // file that is gone altogether passes too.
  EXPECT_THAT(DataFolder::Read("notifications.json").value_or(""), Not(HasSubstr("later")));
}

// Writes the saved file by hand, to see how the reader copes with far too many entries and with
// text it can't parse.
TEST(DesktopNoticesTest, AreReadOnceBoundedAndShownAFewAtATime) {
  const Storage storage;
  Runtime runtime;
  std::string pile = R"({"notifications": [)";
  for (int id = 1; id <= 3000; ++id) {
    // The doubled braces are fmt's escape for single ones. A due time of 0 lies far in the past,
    // so all 3000 are ready at the first look.
    pile += fmt::format(R"({}{{"id": {}, "title": "{}", "due": 0}})", id == 1 ? "" : ",", id, id);
  }
  DataFolder::Write("notifications.json", pile + "]}");
  const auto plugin = MakeDesktopPlugin();
  size_t shown = 0;
  // Twenty looks at up to three each could give 60, so a total of 32 comes from the limit on what
  // is kept and not from running out of looks. At three a look, 32 are gone after eleven.
  for (int look = 0; look < 20; ++look) {
    const size_t taken = plugin->TakeDueNotifications().size();
    EXPECT_LE(taken, 3u);
    shown += taken;
  }
  EXPECT_EQ(shown, 32u) << "the most that are kept";

  Heard heard;
  // One text is cut short, the other is nested a thousand deep.
  for (const std::string& damage : {std::string("{"), std::string(1000, '[')}) {
    DataFolder::Write("notifications.json", damage);
    const auto reader = MakeDesktopPlugin();
    // Five looks through one plugin may log only one line, so a failed read must not be tried
    // again at each look.
    for (int look = 0; look < 5; ++look) EXPECT_TRUE(reader->TakeDueNotifications().empty());
  }
  EXPECT_EQ(heard.Lines.size(), 2u) << "once for each damaged file";
  // A damaged file is set aside under the next free number, so the second does not overwrite the
  // first, and notifications.json itself no longer exists.
  EXPECT_THAT(DataFolder::List("notifications*"),
              ElementsAre("notifications.damaged-1.json", "notifications.damaged-2.json"));
}

/// Push messages come to the game through the scripted service.
struct ScriptedMessaging : MessagingService {
  // Keeps both callbacks, through which a test later plays the service. They are unset until the
  // game has called Listen.
  void Listen(Answer<std::string> token, Answer<PushMessage> message) override {
    Token = token;
    Message = message;
  }
  // Leaves the request open: the topic's outcome is known only when the test calls the stored
  // answer.
  void Subscribe(const std::string& topic, Answer<TopicOutcome> done) override {
    Requests.push_back({"subscribe " + topic, done});
  }
  void Unsubscribe(const std::string& topic, Answer<TopicOutcome> done) override {
    Requests.push_back({"unsubscribe " + topic, done});
  }

  Answer<std::string> Token;
  Answer<PushMessage> Message;
  std::vector<std::pair<std::string, Answer<TopicOutcome>>> Requests;
};

class PushTest : public ServicesTest {
 protected:
  // The frames after the callback give the game time to act on the message. Listen must have been
  // called before this.
  void Receive(PushMessage message) {
    messaging_.Message(std::move(message));
    RunFrames(2);
  }
  int Locks() const { return ClickLockManager::Instance->activeClickLockCount(); }

  ScriptedMessaging& messaging_ = Scripted<MessagingService, ScriptedMessaging>();
  Browser& browser_ = Scripted<LinkOpener, Browser>();
};

// The link must not open while the game still runs; it is held back until Quitting is raised.
TEST_F(PushTest, AnOpenedMessageWithALinkLocksQuitsAndOpensItAsTheGameEnds) {
  Wake();
  RunFrames(3);
  // The scripted service has answered no request, yet the state of "main" is already 1.
  EXPECT_EQ(Preferences::GetInt("firebase_messaging_state_main"), 1);
  // The fields are the sender, whether the player opened the message, and its data.
  Receive({"studio", true, {{"url", "https://store.test/other"}}});
  EXPECT_EQ(Locks(), 1);
  EXPECT_TRUE(Application::Get().IsQuitRequested());
  EXPECT_TRUE(browser_.Opened.empty());
  // Raised by hand, since the test only sees the request to quit and the application does not
  // really end.
  Application::Get().Quitting.Raise();
  EXPECT_THAT(browser_.Opened, ElementsAre("https://store.test/other"));
}

// Each case differs from a message that would be acted on in the one point its name gives. A
// message that names no store is not acted on in the Amazon build, while "ALL" matches there
// whatever its case.
TEST_F(PushTest, OnlyOpenedMessagesForThisStoreWithASafeLinkAreActedOn) {
  struct Case {
    const char* What;
    DeviceFamily Family;
    AndroidStoreKind Store;
    PushMessage Message;
    bool Opens;
  };
  const Case cases[] = {
      {"in the foreground",
       DeviceFamily::Android,
       AndroidStoreKind::GooglePlay,
       {"s", false, {{"url", "https://a.test"}}},
       false},
      {"another store's",
       DeviceFamily::Android,
       AndroidStoreKind::AmazonAppStore,
       {"s", true, {{"url", "https://a.test"}}},
       false},
      {"for every store",
       DeviceFamily::Android,
       AndroidStoreKind::AmazonAppStore,
       {"s", true, {{"store", "ALL"}, {"url", "https://a.test"}}},
       true},
      {"on the desktop",
       DeviceFamily::Desktop,
       AndroidStoreKind::GooglePlay,
       {"s", true, {{"url", "https://a.test"}}},
       false},
      {"a file",
       DeviceFamily::Android,
       AndroidStoreKind::GooglePlay,
       {"s", true, {{"url", "file:///etc/passwd"}}},
       false},
      {"a program",
       DeviceFamily::Android,
       AndroidStoreKind::GooglePlay,
       {"s", true, {{"store", "all"}, {"url", "javascript:alert(1)"}}},
       false},
  };
  Wake();
  RunFrames(3);
  bool opened = false;  // a quit once asked for stays asked for
  for (const Case& each : cases) {
    // Family and store change without a new Wake, so they have to be read as each message arrives
    // and not remembered from the start.
    device_.Kind = each.Family;
    CrossPlatformManager::Instance->targetAndroidStore = each.Store;
    Receive(each.Message);
    // The third case is the first to open, so the expected value runs false, false, true and then
    // stays true for the last three.
    opened = opened || each.Opens;
    EXPECT_EQ(Locks(), each.Opens ? 1 : 0) << each.What;
    EXPECT_EQ(Application::Get().IsQuitRequested(), opened) << each.What;
    // Takes the lock away again, so that the next case counts from 0.
    if (Locks() > 0) ClickLockManager::Instance->HideClickLock();
  }
}

// With no url there is nothing to open, so the data pairs go to the log and the game plays on. The
// token is held by the manager but must not appear in the log.
TEST_F(PushTest, AMessageWithoutALinkIsDumpedAndTheTokenKept) {
  Wake();
  RunFrames(3);
  messaging_.Token("token-1");
  Heard heard;
  Receive({"studio", true, {{"store", "all"}, {"offer", "wings"}}});
  EXPECT_EQ(FirebaseManager::Instance->messagingManager->registrationToken, "token-1");
  EXPECT_THAT(heard.Lines, Contains("Data dump: KEY[offer] VALUE[wings]"));
  EXPECT_THAT(heard.Lines, Not(Contains(HasSubstr("token-1"))));
  EXPECT_FALSE(Application::Get().IsQuitRequested());
}

TEST_F(PushTest, EachTopicResultIsKeptAgainstItsOwnTopicEvenWhenRequestsOverlap) {
  // With no status the fake leaves the dependency check unanswered, and the topic requests have to
  // wait for it.
  analytics_.Status.reset();  // the service is not ready yet
  Wake();
  FirebaseMessagingManager::Subscribe("news");
  FirebaseMessagingManager::Subscribe("sales");
  FirebaseMessagingManager::Unsubscribe("racing");
  RunFrames(2);
  EXPECT_TRUE(messaging_.Requests.empty());
  analytics_.Checked(AnalyticsStatus::Available);
  RunFrames(3);
  ASSERT_EQ(messaging_.Requests.size(), 3u);
  // This field holds one topic, the last one subscribed to. Filing a result under it would credit
  // the answer for "news" to "sales".
  EXPECT_EQ(FirebaseManager::Instance->messagingManager->activeSubscribeTopic, "sales");

  // Answered in the reverse of the order asked: racing, then sales, then news. Each answer has to
  // carry its own topic.
  messaging_.Requests[2].second({TopicOutcome::Ending::Done});
  messaging_.Requests[1].second({TopicOutcome::Ending::Faulted, "offline"});
  messaging_.Requests[0].second({TopicOutcome::Ending::Done});
  // Gives "sales" an old state of 0 for the failed request to leave as it is.
  Preferences::SetInt("firebase_messaging_state_sales", 0);
  RunFrames(2);
  EXPECT_TRUE(FirebaseMessagingManager::IsSubscribed("news"));
  EXPECT_EQ(Preferences::GetInt("firebase_messaging_state_news", -1), 1);
  EXPECT_FALSE(FirebaseMessagingManager::IsSubscribed("sales")) << "a failure keeps the old state";
  EXPECT_FALSE(FirebaseMessagingManager::IsSubscribed("racing"));
}

using DesktopPushTest = ServicesTest;

// No messaging service is scripted here, so the request meets the one in place without it, which
// answers with an error. The failure writes no state for the topic.
TEST_F(DesktopPushTest, ATopicRequestFailsAsUnavailable) {
  Heard heard;
  Wake();
  RunFrames(3);
  FirebaseMessagingManager::Subscribe("news");
  RunFrames(2);
  EXPECT_THAT(heard.Lines, Contains(HasSubstr("Failed to subscribe to topic: news - Error: Failed "
                                              "with error: push messages are not available")));
  EXPECT_FALSE(Preferences::HasKey("firebase_messaging_state_news"));
}

struct ScriptedSheet : ShareSheet {
  bool Exists() const override { return true; }
  // When Ready is false the reason returned here has to turn up in the log behind "Failed to get
  // app icon!".
  std::string Prepare() override { return Ready ? "" : "no activity"; }
  std::string Share(const ShareRequest& request) override {
    // One string holds the whole request; a share without a picture shows as two blanks between
    // the bars.
    Shared.push_back(fmt::format("{} | {} | {} | {} | {}", request.Type, request.Subject,
                                 request.Message, request.PicturePath, request.ForceChooser));
    return "";
  }
  bool Ready = true;
  std::vector<std::string> Shared;
};

class ShareTest : public ServicesTest {
 protected:
  ScriptedSheet& sheet_ = Scripted<ShareSheet, ScriptedSheet>();
};

// Frames without a prompt share nothing. Two prompts in the same frame leave one share with the
// second one's text and flags, and later frames do not repeat it.
TEST_F(ShareTest, AShareWaitsForTheNextFrameAndTheLastPromptWins) {
  Wake();
  RunFrames(2);
  RunFrames(1);
  EXPECT_TRUE(sheet_.Shared.empty());
  ShareManager::Instance->SharePrompt("first", "s", false, false);
  ShareManager::Instance->SharePrompt("Fly with me", "Vandrel", true, true);
  RunFrames(1);
  EXPECT_THAT(sheet_.Shared, ElementsAre("text/plain | Vandrel | Fly with me |  | true"));
  RunFrames(2);
  EXPECT_EQ(sheet_.Shared.size(), 1u);
}

// Both shares are started before a frame runs and both arrive, unlike two prompts, where the later
// one replaces the earlier.
TEST_F(ShareTest, APictureIsSharedOnlyOnceItIsWritten) {
  Wake();
  RunFrames(2);
  ShareManager& share = *ShareManager::Instance;
  share.Start(share.AndroidPrepareSharePromptIconThenShare("icon.png", "\x89PNG", "m", "s", false));
  // The folder does not exist, so the picture can't be written; the share then goes out as plain
  // text with no picture path instead of being dropped.
  share.Start(share.AndroidPrepareSharePromptIconThenShare("no/such/folder/icon.png", "x", "m", "s",
                                                           false));
  RunFrames(2);
  EXPECT_THAT(sheet_.Shared,
              ElementsAre("image/png | s | m | icon.png | false", "text/plain | s | m |  | false"));
}

TEST_F(ShareTest, WithNoShareSheetEveryShareIsRefusedInTheLog) {
  // Set before Wake, because the sheet is prepared as the services start.
  sheet_.Ready = false;
  Heard heard;
  Wake();
  RunFrames(2);
  ShareManager::Instance->SharePrompt("m", "s", false, false);
  RunFrames(1);
  EXPECT_TRUE(sheet_.Shared.empty());
  EXPECT_THAT(heard.Lines, Contains("Failed to get app icon! no activity"));
  EXPECT_THAT(heard.Lines, Contains("Android native objects were not ready! Share action failed!"));
}

// Here no sheet is scripted at all, which is a normal state for a device and must not be logged at
// the start. The log is checked before the prompt, whose refusal is the first line expected.
TEST_F(ServicesTest, ADeviceWithoutAShareSheetStartsQuietlyAndRefusesEachShare) {
  Heard heard;
  Wake();
  RunFrames(2);
  EXPECT_THAT(heard.Lines, Not(Contains(HasSubstr("share"))));
  EXPECT_THAT(heard.Lines, Not(Contains(HasSubstr("app icon"))));
  ShareManager::Instance->SharePrompt("m", "s", false, false);
  RunFrames(1);
  EXPECT_THAT(heard.Lines, Contains("Android native objects were not ready! Share action failed!"));
}

}  // namespace
}  // namespace vandrel
