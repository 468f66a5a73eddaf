/*
 * Brings the player's ad consent up to date, shows the consent form where the status requires it,
 * and then starts the ads. At start the form is preloaded quietly; later DoAuthFlow creates flow_
 * and takes it from Updating, by way of the game's own screen or directly, to OnForm. The consent
 * service answers each request through a member handler, which starts the next step or ends in
 * AuthRequestsComplete. That is the one place where flow_ is dropped and the completion event
 * raised.
 */
#include "services/consent/personalisation_manager.h"

#include "platform/device.h"
#include "platform/log.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/click_lock_manager.h"
#include "services/native/tamsel_core.h"

namespace vandrel {
namespace {

// Real seconds allowed for the first update of a flow; the stages after it, in which the player
// reads and chooses, are not timed.
constexpr float kUpdateTimeLimit = 5;

ConsentService& Consent() { return Service<ConsentService>(); }

void LogStep(const std::string& step) {
  FirebaseAnalyticsManager::LogEvent(TamselEventCategory::TamselScripts::PERSONALISATION_AUTH_FLOW,
                                     step);
}

void Report(const char* what, const std::optional<ConsentError>& error) {
  if (error) Log::Error("{} error: {} - {}", what, error->Code, error->Message);
}

// Without a manager this gives a default id and Unlock does nothing, so callers need not test for
// one.
ClickLockId Lock(const std::string& text) {
  return ClickLockManager::Instance ? ClickLockManager::Instance->ShowClickLock(text)
                                    : ClickLockId{};
}

void Unlock(ClickLockId lock) {
  if (ClickLockManager::Instance) ClickLockManager::Instance->HideClickLock(lock);
}

void RequestConsent(ConsentAnswer answer) {
  ConsentRequest request;
  if (const Ref<AdMob_Manager>& ads = AdMob_Manager::Instance) {
    request = {ads->IsTaggedForChildDirectedTreatment(), ads->enableTestMode, ads->TestDevices()};
  }
  Consent().Update(request, std::move(answer));
}

}  // namespace

/// It owns the answers that it waits for, so one that comes after its end is not heard.
struct PersonalisationManager::Flow : Tracked {
  // OnFrame times only Updating and the continue button acts only in OnOwnScreen, so the stage
  // decides what can move the flow on.
  enum class Stage { Updating, OnOwnScreen, OnForm };

  Stage At = Stage::Updating;
  bool SkipsOwnScreen = false;
  std::string LockText;
  ClickLockId HeldLock{};
  float timeWaited = 0;  ///< real seconds
};

// Defined here because unique_ptr needs the complete Flow to delete it.
PersonalisationManager::PersonalisationManager() = default;
PersonalisationManager::~PersonalisationManager() = default;

bool PersonalisationManager::NeedToShowAuthPrompt() {
  return Consent().Status() == ConsentStatus::Required;
}

// Ties the handler to the life of `asker`: with *this it lasts as long as the manager, with *flow_
// only as long as the current flow.
ConsentAnswer PersonalisationManager::AnswerTo(
    Tracked& asker, void (PersonalisationManager::*handler)(const Outcome&)) {
  return {asker, std::bind_front(handler, this)};
}

void PersonalisationManager::OnWake() {
  FirstInstance::OnWake();
  if (privacyOptions) privacyOptions->SetActive(false);
}

void PersonalisationManager::OnStart() {
  if (TamselCore::IsAndroidTV()) return;
  RequestConsent(AnswerTo(*this, &PersonalisationManager::PreloadFormOnConsentUpdated));
}

void PersonalisationManager::PreloadFormOnConsentUpdated(const Outcome& error) {
  // The status is not tested here; OnFlowUpdated tests it before a preloaded form is used.
  if (!error) return Consent().LoadForm(AnswerTo(*this, &PersonalisationManager::OnFormPreloaded));
  Report("Preload consent form", error);
  AuthRequestsComplete();
}

void PersonalisationManager::OnFormPreloaded(const Outcome& error) {
  Report("Consent form", error);
  // After a failed load the flag stays false, and DoAuthFlow then sends an update request of its
  // own.
  isConsentPreloaded = !error;
}

void PersonalisationManager::DoAuthFlow(Component& asker, std::function<void()> onCompleteCallback,
                                        bool forceSkipInAppPersonalisation,
                                        const std::string& clickLockString) {
  if (flow_) {
    return Log::Warning(
        "Dismissing duplicate auth flow request - existing request already pending!");
  }
  flow_ = std::make_unique<Flow>();
  flow_->SkipsOwnScreen = forceSkipInAppPersonalisation;
  flow_->LockText = clickLockString;
  flow_->HeldLock = Lock(clickLockString);
  OnAuthRequestsComplete.Subscribe(asker, std::move(onCompleteCallback));
  LogStep("request_start");

  const ConsentAnswer updated = AnswerTo(*flow_, &PersonalisationManager::OnFlowUpdated);
  // With a preloaded form the handler runs at once and may end the flow before this line returns,
  // so the lock and the subscription have to be in place already.
  isConsentPreloaded ? updated({}) : RequestConsent(updated);
}

void PersonalisationManager::OnFrame() {
  if (!flow_ || flow_->At != Flow::Stage::Updating) return;
  // Tested before it is counted, so that one long frame still leaves the answer its turn.
  if (flow_->timeWaited <= kUpdateTimeLimit) {
    // A frame of 7 seconds leaves 7 on the count and returns; the timeout comes on the next frame,
    // unless the answer arrives between them.
    flow_->timeWaited += Time::RealDelta();
    return;
  }
  Log::Error("Auth request timeout! Force skipping prompt.");
  LogStep("auth_timeout");
  AuthRequestsComplete();
}

void PersonalisationManager::OnFlowUpdated(const Outcome& error) {
  if (error) {
    Report("Silent consent", error);
    LogStep(fmt::format("auth_error_{}", error->Code));
    // flow_ is null after this call, so the lines below must not be reached.
    return AuthRequestsComplete();
  }
  UpdatePrivacyButton();
  if (!NeedToShowAuthPrompt()) {
    LogStep("auth_not_required");
    // The usual answer, at every visit to the menu: worth a line only when the ads are debugged.
    if (AdMob_Manager::IsDebugging()) Log::Info("Auth not required, skipping auth request prompts");
    return AuthRequestsComplete();
  }
  if (!UsesOwnScreen()) {
    LogStep("show_auth_prompts");
    return StartAuthRequests(flow_->LockText);
  }
  LogStep("ingame_screen_before_auth");
  // Set before the event is raised, since OnContinueButtonClicked starts nothing in another stage.
  flow_->At = Flow::Stage::OnOwnScreen;
  Unlock(flow_->HeldLock);
  bool shown = false;
  OnRequestPersonalisationScreenShow.Raise(shown);
  // Nobody showed a screen, so no continue button will be pressed and the form follows at once.
  if (!shown) StartAuthRequests(flow_->LockText);
}

bool PersonalisationManager::UsesOwnScreen() const {
  const DeviceFamily family = Service<Device>().Family();
  return !flow_->SkipsOwnScreen &&
         ((family == DeviceFamily::Android && showInAppPersonalisationAndroid) ||
          (family == DeviceFamily::Ios && showInAppPersonalisationiOS));
}

void PersonalisationManager::OnContinueButtonClicked() {
  OnRequestPersonalisationScreenHide.Raise();
  // A second press finds the stage at OnForm and starts nothing.
  if (flow_ && flow_->At == Flow::Stage::OnOwnScreen) StartAuthRequests("Loading");
}

void PersonalisationManager::StartAuthRequests(const std::string& clickLockString) {
  flow_->At = Flow::Stage::OnForm;
  // The new lock is taken before the old one is released, which leaves no gap between them.
  Unlock(std::exchange(flow_->HeldLock, Lock(clickLockString)));
  // The lock gets a frame to be drawn in before the form covers the game.
  MainThread::Post(*flow_, [this] {
    if (isConsentPreloaded) return OnFormLoaded({});
    RequestConsent(AnswerTo(*flow_, &PersonalisationManager::ShowFormOnConsentUpdated));
  });
}

void PersonalisationManager::ShowFormOnConsentUpdated(const Outcome& error) {
  Report("Show consent form", error);
  // The status is read again, as this newer update may have changed it.
  if (error || !NeedToShowAuthPrompt()) return AuthRequestsComplete();
  Consent().LoadForm(AnswerTo(*flow_, &PersonalisationManager::OnFormLoaded));
}

void PersonalisationManager::OnFormLoaded(const Outcome& error) {
  if (error) return ConsentDialogEnd(error);
  Consent().ShowForm(AnswerTo(*flow_, &PersonalisationManager::ConsentDialogEnd));
}

void PersonalisationManager::ConsentDialogEnd(const Outcome& error) {
  Report("Consent form", error);
  AuthRequestsComplete();
}

void PersonalisationManager::AuthRequestsComplete() {
  UpdatePrivacyButton();
  const Ref<AdMob_Manager>& ads = AdMob_Manager::Instance;
  if (ads && !TamselCore::IsAndroidTV()) ads->InitializeAdMob();
  // A failed preload can come here with no flow, and then no lock is held.
  if (flow_) Unlock(flow_->HeldLock);
  // Dropped before the event goes out, so that a callback can call DoAuthFlow again without being
  // refused as a duplicate.
  flow_.reset();
  // The event is swapped for an empty one before it is raised, so each subscription serves once
  // and a callback may subscribe anew.
  MainThread::Post(*this, [] { std::exchange(OnAuthRequestsComplete, {}).Raise(); });
}

void PersonalisationManager::UpdatePrivacyButton() {
  if (!privacyOptions) return;
  privacyOptions->SetActive(Consent().CanRequestAds() && Consent().NeedsPrivacyOptions());
}

void PersonalisationManager::ShowPrivacyOptionsForm(const std::string& clickLockString) {
  // The lock is captured by value because the answer comes after this function has returned; it is
  // released on an error too.
  const auto dismissed = [lock = Lock(clickLockString)](const Outcome& error) {
    Report("Privacy form", error);
    Unlock(lock);
  };
  Consent().ShowPrivacyOptions({*this, dismissed});
}

void PrivacyButton::OnEnable() {
  if (const Ref<PersonalisationManager>& manager = PersonalisationManager::Instance) {
    // The button of a newly loaded scene replaces the last one and takes its visibility from the
    // current consent.
    manager->privacyOptions = Face;
    manager->UpdatePrivacyButton();
  }
}

}  // namespace vandrel
