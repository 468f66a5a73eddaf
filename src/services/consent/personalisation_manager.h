#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/consent.h"
#include "services/first_instance.h"

namespace vandrel {

/// Asks for consent to personalised ads where that is required, and then starts the ad network.
/// However the flow goes (answered, failed or timed out), it ends and lets the game go on.
class PersonalisationManager : public FirstInstance<PersonalisationManager> {
 public:
  static inline Event<> OnAuthRequestsComplete;  ///< emptied each time that it is raised
  /// For the game's own screen, which explains the form that follows it. Whoever shows it sets the
  /// flag.
  static inline Event<bool&> OnRequestPersonalisationScreenShow;
  static inline Event<> OnRequestPersonalisationScreenHide;

  bool showInAppPersonalisationAndroid = true;
  bool showInAppPersonalisationiOS = true;
  Ref<Object> privacyOptions;  ///< a button, shown only where the service requires it

  PersonalisationManager();
  ~PersonalisationManager() override;

  /// A request made while another is pending is dropped, and never called back.
  void DoAuthFlow(Component& asker, std::function<void()> onCompleteCallback,
                  bool forceSkipInAppPersonalisation, const std::string& clickLockString);
  void OnContinueButtonClicked();
  void ShowPrivacyOptionsForm(const std::string& clickLockString);
  void UpdatePrivacyButton();

  static void ResetConsent() { Service<ConsentService>().Reset(); }
  static bool NeedToShowAuthPrompt();

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  struct Flow;
  using Outcome = std::optional<ConsentError>;

  ConsentAnswer AnswerTo(Tracked& asker, void (PersonalisationManager::*handler)(const Outcome&));
  void PreloadFormOnConsentUpdated(const Outcome& error);
  void OnFormPreloaded(const Outcome& error);
  void OnFlowUpdated(const Outcome& error);
  bool UsesOwnScreen() const;
  void StartAuthRequests(const std::string& clickLockString);
  void ShowFormOnConsentUpdated(const Outcome& error);
  void OnFormLoaded(const Outcome& error);
  void ConsentDialogEnd(const Outcome& error);
  void AuthRequestsComplete();

  std::unique_ptr<Flow> flow_;  ///< null when none is pending
  bool isConsentPreloaded = false;
};

/// Lends the manager, which outlives scenes, the privacy button of the present one.
class PrivacyButton : public Component {
 public:
  Ref<Object> Face;

  void OnClick() { PersonalisationManager::Instance->ShowPrivacyOptionsForm("Loading"); }
  void OnEnable() override;
};

}  // namespace vandrel
