/*
 * Runs the consent flow against scripted answers and checks how it ends, whether ads start after
 * it and what the click lock does meanwhile. A test sets the status, and any error or silence,
 * before the step that reads it, and answers a form by calling its entry in consent_.Forms. The
 * status at that moment decides whether the first ad request is personalised.
 */
#include "platform/application.h"
#include "services/click_lock_manager.h"
#include "services/services_test.h"
#include "support/hands.h"

namespace vandrel {
namespace {

class ConsentTest : public ServicesTest {
 protected:
  static ClickLockManager& Lock() { return *ClickLockManager::Instance; }

  // An ended flow has reported once, taken off its lock, set the ad network up once and logged its
  // last step once.
  void ExpectEnded(const std::string& last_step) {
    EXPECT_EQ(flows_ended_, 1);
    EXPECT_FALSE(Lock().container->IsActive());
    EXPECT_EQ(network_.Setups.size(), 1);
    EXPECT_THAT(analytics_.Heard, Contains("personalisation_auth_flow type=" + last_step).Times(1));
  }
};

TEST_F(ConsentTest, NotRequiredEndsAtOnceAndDropsASecondRequest) {
  Wake();
  AskForConsent();
  AskForConsent();
  RunFrames(5);
  ExpectEnded("auth_not_required");
}

TEST_F(ConsentTest, GrantedAfterTheGamesOwnScreen) {
  consent_.Current = ConsentStatus::Required;
  PersonalisationManager::OnRequestPersonalisationScreenShow.Subscribe(
      asker_, [](bool& shown) { shown = true; });
  StartAds();
  // Longer than the 5 s after which a silent consent service is given up, so time spent on the
  // game's own screen must not count towards that limit.
  RunFor(8);
  EXPECT_FALSE(Lock().isVisible());
  EXPECT_THAT(network_.Setups, IsEmpty());

  PersonalisationManager::Instance->OnContinueButtonClicked();
  RunFor(8);
  EXPECT_TRUE(Lock().isVisible());
  ASSERT_EQ(consent_.Forms.size(), 1);
  consent_.Current = ConsentStatus::Obtained;
  consent_.Forms[0]({});
  RunFrames(10);
  ExpectEnded("ingame_screen_before_auth");
  EXPECT_TRUE(network_.Loads.at(0).Request.Personalised);
}

TEST_F(ConsentTest, RefusedStartsAdsThatAreNotPersonalised) {
  consent_.Current = ConsentStatus::Required;
  device_.Kind = DeviceFamily::Desktop;
  StartAds();
  // Answered while the status is still Required, which counts as a refusal; the ads start all the
  // same.
  consent_.Forms.at(0)({});
  RunFrames(10);
  ExpectEnded("show_auth_prompts");
  EXPECT_FALSE(network_.Loads.at(0).Request.Personalised);
}

TEST_F(ConsentTest, AFailedUpdateEndsWithoutAForm) {
  consent_.Current = ConsentStatus::Required;
  consent_.UpdateError = {2, "no network"};
  StartAds();
  ExpectEnded("auth_error_2");
  EXPECT_THAT(consent_.Forms, IsEmpty());
}

TEST_F(ConsentTest, SilenceTimesOutAndALateAnswerIsIgnored) {
  consent_.Current = ConsentStatus::Required;
  consent_.Silent = true;
  StartAds();
  RunFor(4.7f);
  EXPECT_EQ(flows_ended_, 0);
  RunFor(0.3f);
  ExpectEnded("auth_timeout");

  Lock().ShowClickLock("Someone else's");
  // The flow's own lock is gone, so an answer that released one now would take away this other
  // caller's.
  for (const ConsentAnswer& late : consent_.Unanswered) late({});
  RunFrames(10);
  EXPECT_EQ(Lock().activeClickLockCount(), 1);
  EXPECT_THAT(consent_.Forms, IsEmpty());
}

TEST_F(ConsentTest, ATelevisionNeverStartsAds) {
  plugin_.Television = true;
  StartAds();
  // The flow still reports its end, but ExpectEnded does not fit because it wants one setup.
  EXPECT_EQ(flows_ended_, 1);
  EXPECT_THAT(network_.Setups, IsEmpty());
}

TEST_F(ConsentTest, AnInterstitialAsksFirstAndLeavesNoLock) {
  Units().interstitialFloorData = {{{"a"}}};
  StartAds();
  consent_.Current = ConsentStatus::Required;
  Ads().Interstitials->ShowInterstitialAd(false);
  RunFrames(5);
  EXPECT_EQ(network_.Shows(), 0);
  consent_.Forms.at(0)({});
  RunFrames(5);
  EXPECT_EQ(network_.Shows(), 1);
  EXPECT_FALSE(Lock().isVisible());
}

TEST_F(ConsentTest, ALockOffersToSkipAfterTwentySecondsInFocus) {
  Wake();
  Hands hands(runtime_);
  Lock().ShowClickLock("First", {.showSkipAfterTime = false});
  Lock().ShowClickLock("Second");
  RunFor(19);
  Application::Get().SetFocus(false);
  RunFor(25);
  Application::Get().SetFocus(true);
  // 19 s on each side of the absence make 38 s in focus, yet no skip is offered: the count starts
  // again when focus returns. The 1.1 s below bring it to 20.1 s.
  RunFor(19);
  hands.Tap(Key::PadB);
  EXPECT_EQ(Lock().activeClickLockCount(), 2);

  RunFor(1.1f);
  hands.Tap(Key::PadB);
  EXPECT_EQ(Lock().centerText->Text, "First");
  // The remaining lock was made with showSkipAfterTime off, so even 25 s bring no offer.
  RunFor(25);
  EXPECT_FALSE(Lock().skipOverlay->IsActive());
}

}  // namespace
}  // namespace vandrel
