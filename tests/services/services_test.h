/*
 * Supplies scripted back ends and the fixture that runs the real publisher services over them.
 * Each fake records what it is asked and answers from public fields that a test may change. The
 * fakes are installed while the fixture is constructed, so that Wake, called later by the test,
 * builds the services on top of them. Settings that matter at the start therefore belong before
 * Wake, and objects reached through an Instance are used after it.
 */
#pragma once

#include "content/services/third_party.h"
#include "platform/analytics.h"
#include "platform/consent.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/native.h"
#include "platform/storage.h"
#include "services/consent/personalisation_manager.h"
#include "services/service_settings.h"
#include "support/scene_test.h"

namespace vandrel {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct ScriptedAds : AdNetwork {
  struct Asked {
    AdRequest Request;
    AdListener Listener;
    // Real time, because Wake stops game time and waits between loads could not be measured by it.
    double At;
  };

  // Reports to the network that made it, which has to outlive the ad. The ad itself belongs to
  // whoever called Load.
  struct CountedAd : Ad {
    explicit CountedAd(ScriptedAds& network) : Network(network) {}
    void Show() override { Network.Calls.push_back("show"); }
    void Hide() override { Network.Calls.push_back("hide"); }
    void MoveTo(const BannerPlace&) override { Network.Calls.push_back("move"); }

    ScriptedAds& Network;
  };

  void Initialize(const AdNetworkSetup& setup, Answer<std::vector<AdAdapter>> done) override {
    Setups.push_back(setup);
    done(Adapters);
  }
  bool IsAdapterReady(const std::string&) const override { return false; }

  // The listener hears the result before the caller holds the returned ad, so code under test
  // can't count on having the ad inside that callback.
  std::unique_ptr<Ad> Load(const AdRequest& request, AdListener listener) override {
    // Recorded before the answer, so a load started from inside the callback is listed after this
    // one. The kept listener lets a test send later events, such as a payment.
    Loads.push_back({request, listener, Time::RealNow()});
    Fills ? listener.Loaded() : listener.FailedToLoad(AdError{AdError::kNoFill});
    return std::make_unique<CountedAd>(*this);
  }

  int Shows() const { return std::ranges::count(Calls, "show"); }

  bool Fills = true;
  std::vector<AdAdapter> Adapters;
  std::vector<AdNetworkSetup> Setups;
  std::vector<Asked> Loads;
  std::vector<std::string> Calls;
};

// Answers an update at once with UpdateError, which is empty for success. When Silent is set the
// answer is kept in Unanswered for the test to give.
struct ScriptedConsent : ConsentService {
  void Update(const ConsentRequest&, ConsentAnswer done) override {
    Silent ? Unanswered.push_back(done) : done(UpdateError);
  }
  ConsentStatus Status() const override { return Current; }
  bool CanRequestAds() const override { return Current != ConsentStatus::Required; }
  // The form stays open until the test calls the stored answer.
  void ShowForm(ConsentAnswer dismissed) override { Forms.push_back(dismissed); }

  ConsentStatus Current = ConsentStatus::NotRequired;
  bool Silent = false;
  std::optional<ConsentError> UpdateError;
  std::vector<ConsentAnswer> Unanswered;
  std::vector<ConsentAnswer> Forms;
};

struct ScriptedAnalytics : AnalyticsService {
  void CheckDependencies(Answer<AnalyticsStatus> done) override {
    // With Status reset no answer is given here, and the test sends one later through Checked. The
    // callback is kept in both cases.
    if (Status) done(*Status);
    Checked = done;
  }
  void LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& with) override {
    const auto text = [](const auto& value) { return fmt::to_string(value); };
    // Gives "level_up value=0" for an event with a parameter and the bare name without one. User
    // properties use a colon instead, which keeps the two apart in the same list.
    Heard.push_back(with ? fmt::format("{} {}={}", name, with->Name, std::visit(text, with->Value))
                         : name);
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    Heard.push_back(name + ": " + value);
  }
  void SetUserId(const std::string& id) override { Heard.push_back("user " + id); }
  // Kept out of Heard, so that crash lines don't disturb the exact lists of events.
  void AddCrashLogLine(const std::string& line) override { CrashLines.push_back(line); }

  std::optional<AnalyticsStatus> Status = AnalyticsStatus::Available;
  Answer<AnalyticsStatus> Checked;
  std::vector<std::string> Heard;
  std::vector<std::string> CrashLines;
};

struct ScriptedDevice : Device {
  DeviceFamily Family() const override { return Kind; }
  std::string Name() const override { return Called; }
  std::string Id(DeviceIdKind) const override { return "abc"; }
  bool IsOnline() const override { return Online; }

  DeviceFamily Kind = DeviceFamily::Android;
  std::string Called = "phone";
  bool Online = true;
};

struct ScriptedPlugin : NativePlugin {
  // The tests use 0 for success and -1 for failure.
  int Attach() override { return AttachResult; }
  bool IsTelevision() override { return Television; }
  int Density() override { return 420; }
  void Haptic(int level, bool) override { Levels.push_back(level); }
  void CreateNotificationGroup(const std::string& id, const std::string&) override {
    Notices.push_back("group " + id);
  }
  void CreateNotificationChannel(const NotificationChannel& channel) override {
    Notices.push_back(fmt::format("channel {} in {}", channel.Id, channel.GroupId));
  }
  void ScheduleNotification(const LocalNotification& notice) override {
    Notices.push_back(fmt::format("schedule {} after {} on {}: {}", notice.Id, notice.AfterSeconds,
                                  notice.ChannelId, notice.Title));
  }
  void CancelNotification(int id) override { Notices.push_back(fmt::format("cancel {}", id)); }

  int AttachResult = 0;
  bool Television = false;
  std::vector<int> Levels;
  // Groups, channels, schedules and cancels share one list, so that a test can check their order
  // against each other.
  std::vector<std::string> Notices;
};

/// The real services over scripted back ends. Game time stands still: they must not need it.
class ServicesTest : public SceneTest {
 protected:
  // Hands the fake over to the runtime and returns a reference to it, which is good for as long as
  // that service stays installed. The cast relies on the service just installed being the one
  // found.
  template <class Interface, class Script>
  static Script& Scripted() {
    InstallService<Interface>(std::make_unique<Script>());
    return static_cast<Script&>(Service<Interface>());
  }

  void Wake() {
    // Stopped before the services are made, so not even their first frame sees game time pass.
    Time::SetScale(0);
    Make("ThirdParty", AddPublisherServices);
  }

  /// As the main menu does.
  void AskForConsent() {
    // The callback holds the fixture's address and only counts, so a test can tell whether the
    // flow ended and how often.
    PersonalisationManager::Instance->DoAuthFlow(
        asker_, [this] { ++flows_ended_; }, false, "Loading");
  }

  /// Leaves the first loads answered.
  void StartAds() {
    Wake();
    AskForConsent();
    RunFrames(10);
  }

  static AdMob_Manager& Ads() { return *AdMob_Manager::Instance; }

  /// The videos' slot is left without an ad unit, so that only what a test sets up is loaded.
  static AdMob_Manager::PlatformAdData& Units() {
    AdMob_Manager::PlatformAdData& units = ServiceSettings::Get().Ads.AndroidAdData;
    // Filled in only when empty, so floors that a test has set are kept. The reference leads to
    // the live settings, and changes through it last.
    if (units.rewardFloorData.empty()) units.rewardFloorData = {{{""}}};
    return units;
  }

  Storage storage_;
  ScriptedAds& network_ = Scripted<AdNetwork, ScriptedAds>();
  ScriptedConsent& consent_ = Scripted<ConsentService, ScriptedConsent>();
  ScriptedAnalytics& analytics_ = Scripted<AnalyticsService, ScriptedAnalytics>();
  ScriptedDevice& device_ = Scripted<Device, ScriptedDevice>();
  ScriptedPlugin& plugin_ = Scripted<NativePlugin, ScriptedPlugin>();
  Component& asker_ = Make("Screen").Add<Component>();
  int flows_ended_ = 0;
};

}  // namespace vandrel
