#pragma once

#include <map>

#include "platform/audio.h"
#include "ui/feedback.h"

namespace vandrel {

/// The main menu: its screens, the options, the statistics, and the loading of the world.
/// Its object's source is the music.
class Menu46 : public Component {
 public:
  /// Pub is the publisher's other games, and AdUnpersonalised the question of consent.
  enum class Screen {
    None,
    Menu,
    About,
    Debug,
    Option,
    Buy,
    SplashLoading,
    Loading,
    Pub,
    AdUnpersonalised,
    Quit,
  };

  /// Quit has no object of its own: it is the quit part of the Pub screen.
  std::map<Screen, Ref<Object>> Screens;
  Ref<Object> uiPubIas, uiPubQuit;        ///< the two parts of the Pub screen
  Ref<Object> uiPubQuitYN, uiPubQuitYNR;  ///< the quit buttons, without and with the rating
  Ref<Object> uiMissionInfo;              ///< the statistics, beside the main screen
  bool showRate = true;
  Ref<Image> background;
  Sprite background1, background2;  ///< behind the main screen, and behind the others
  Ref<Object> my3DModel;            ///< the helicopter and its clouds

  Ref<Label> txtMission, txtFlighttime, txtDistance, txtBonusstars;
  Ref<Label> txtFlightStatsMenu, txtMissionMenu;
  Balances Header;

  Ref<Label> Loading;
  Ref<Object> BtGo, BtPleasewait, BtHome;

  Ref<Toggle> optSound;  ///< on is muted
  Ref<Toggle> optLefthand, optGreenBlood;

  Ref<Object> personalisationCheckboxGO;
  Ref<Toggle> personalisationToggle;
  std::vector<Ref<Object>> AgreeTexts, DisagreeTexts;

  Screen StepDraw = Screen::None;

  void SelectUi(Screen ui);

  void OnClickLoading() { SelectUi(Screen::Loading); }
  void OnClickPlay();
  void OnClickPlayAbort();
  void OnClickDebug() { SelectUi(Screen::Debug); }
  void onClickBuy() { SelectUi(Screen::Buy); }
  void onClickOption() { ClickTo(Screen::Option); }
  void onClickAbout() { ClickTo(Screen::About); }
  void onClickBack() { ClickTo(Screen::Menu); }
  void onClickQuitNo() { ClickTo(Screen::Menu); }
  void onClickPub();
  void onClickQuitYes();
  void onClickQuitRate();
  void onClickFB();
  void onClickYT();
  void onClickINSTA();

  void onClickOptionSound();
  void onClickOptionLefthand();
  void onClickGreenBlood();

  void onClickAdUnpersonalised();
  void onClickPersonalisationManage();
  void onClickPersonalisationCheckbox();

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnConsentFlowComplete();
  Routine SplashLoadingInt();
  void ShowInterstitial();
  void ClickTo(Screen ui);
  void EnterMainScreen();
  void BeginLoading();
  void GoBack();
  void SetUIScreen();
  AudioSource& Music() const;

  LoadingLabel wait_;
  bool leaving_ = false;  ///< GO has been pressed
  bool hasShownFirstInt = false;
  bool HaveToRefreshAdsBackscreen = false;
};

}  // namespace vandrel
