/*
 * Runs the main menu as a set of screens of which one is current, held in StepDraw. OnStart clears
 * the display and waits for the consent flow. OnConsentFlowComplete then goes to the splash or
 * straight to the main screen, and fills in the statistics. Screen changes go through SelectUi,
 * which switches the objects and then does the chosen screen's entry work. Loading the world takes
 * two steps: BeginLoading starts it in the background, and OnClickPlay releases it once OnFrame
 * has offered the GO button.
 */
#include "ui/menu/menu46.h"

#include "core/config.h"
#include "core/progress.h"
#include "core/utils.h"
#include "missions/hidden_stars.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/storage.h"
#include "services/consent/personalisation_manager.h"
#include "ui/menu/shop_ui.h"
#include "ui/services.h"

namespace vandrel {
namespace {

// Indexed by the value of Screen, so the order must match the enum: Buy is 5 and gives "Buy".
// SelectUi also passes some of these names to LogScreenView, so a change here changes what is
// logged.
constexpr std::array kScreenNames{"None", "Menu",          "About",   "Debug", "Option",
                                  "Buy",  "SplashLoading", "Loading", "Pub",   "AdUnpersonalised",
                                  "Quit"};

// The reference lets one function change the live setting and store the same value under its key,
// as 0 or 1.
void SaveOption(bool& option, const char* key, const Toggle& toggle) {
  option = toggle.IsOn();
  PlayClick();
  Preferences::SetInt(key, option);
  Preferences::Save();
}

void Visit(const std::string& network, const std::string& button) {
  LogButtonClick(button);
  OpenStudioPage(network);
}

}  // namespace

void Menu46::OnWake() {
  optLefthand->SetOn(Config::leftHand);
  optSound->SetOn(Config::muteAll);
  optGreenBlood->SetOn(Config::greenBlood);
}

void Menu46::OnStart() {
  FreezeGame(false);
  SelectUi(Screen::None);
  // With no manager there is nobody to ask, so the menu carries on as if the flow had ended.
  const Ref<PersonalisationManager>& consent = PersonalisationManager::Instance;
  if (!consent) return OnConsentFlowComplete();
  // Both subscriptions come before DoAuthFlow, so that a request made during the flow finds its
  // handler. Setting shown reports back to the manager that the screen is up.
  PersonalisationManager::OnRequestPersonalisationScreenShow.Subscribe(*this, [this](bool& shown) {
    SelectUi(Screen::AdUnpersonalised);
    shown = true;
  });
  PersonalisationManager::OnRequestPersonalisationScreenHide.Subscribe(
      *this, [this] { Screens.at(Screen::AdUnpersonalised)->SetActive(false); });
  consent->DoAuthFlow(
      *this, [this] { OnConsentFlowComplete(); }, false, "Loading");
}

void Menu46::OnConsentFlowComplete() {
  // The exchange clears the flag as it reads it, so when the Menu scene is loaded again, as
  // OnClickPlayAbort does, the splash is skipped.
  if (std::exchange(Config::ShowFirstInt, false)) {
    Start(SplashLoadingInt());
  } else {
    SelectUi(Screen::Menu);
    if (IsInterstitialReady()) ShowInterstitial();
  }
  // After Start the splash routine may still be waiting, so the labels are filled in before the
  // main screen appears.
  SetUIScreen();
}

// The splash is only there to give an interstitial the time to load.
Routine Menu46::SplashLoadingInt() {
  SelectUi(Screen::SplashLoading);
  // Waits at most 4.5 seconds, and less if the interstitial stops loading, whether it is ready or
  // has failed. The check that follows tells the two apart.
  for (float left = 4.5f; left > 0 && IsInterstitialLoading(); left -= Time::Delta()) {
    co_await NextFrame();
  }
  if (IsInterstitialReady()) {
    ShowInterstitial();
    co_await Frames(5);
  } else {
    PreloadInterstitials();
  }
  SelectUi(Screen::Menu);
}

// The |= operator evaluates its right side even when the flag is already set, so the call is made
// each time, and the flag stays true once one interstitial has been shown.
void Menu46::ShowInterstitial() { hasShownFirstInt |= ShowReadyInterstitial(); }

AudioSource& Menu46::Music() const { return Owner().Need<AudioSource>(); }

void Menu46::ClickTo(Screen ui) {
  PlayClick();
  SelectUi(ui);
}

// Makes one screen current. The objects are switched before the entry work in the switch below,
// because some of that work needs the screen to be active already.
void Menu46::SelectUi(Screen ui) {
  const char* name = kScreenNames[static_cast<int>(ui)];
  if (Config::DEBUG) Log::Info("Selecting UI: {}", name);
  StepDraw = ui;
  // Quit borrows the object of Pub, so the lookup uses Pub while StepDraw keeps Quit. GoBack and
  // the two halves of the screen still see the difference.
  const Screen shown = ui == Screen::Quit ? Screen::Pub : ui;
  for (const auto& [screen, object] : Screens) object->SetActive(screen == shown);
  my3DModel->SetActive(ui == Screen::Menu);
  uiMissionInfo->SetActive(ui == Screen::Menu);
  background->Source = ui == Screen::Menu || ui == Screen::None ? background1 : background2;

  switch (ui) {
    case Screen::Menu:
      return EnterMainScreen();
    case Screen::About:
    case Screen::Debug:
    case Screen::Option:
      return LogScreenView(name);
    case Screen::Buy:
      // Activating the shop runs its OnEnable, which empties OnCloseCallback. Subscribing before
      // the loop above would lose the handler, and the close button would do nothing.
      return Screens.at(ui)->Need<ShopUI>().OnCloseCallback.Subscribe(*this, &Menu46::onClickBack);
    case Screen::Loading:
      return BeginLoading();
    case Screen::Pub:
    case Screen::Quit:
      uiPubIas->SetActive(ui == Screen::Pub);
      uiPubQuit->SetActive(ui == Screen::Quit);
      uiPubQuitYNR->SetActive(showRate);
      uiPubQuitYN->SetActive(!showRate);
      // Remembered until the next EnterMainScreen, which then refreshes the square tiles once.
      HaveToRefreshAdsBackscreen = true;
      RefreshTallTiles();
      return LogScreenView(ui == Screen::Pub ? "TopGame" : "Backscreen");
    default:
      return;
  }
}

void Menu46::EnterMainScreen() {
  // The music resumes from the position that BeginLoading stored. If it is already playing, as on
  // a return from the options, it is left alone.
  if (!Music().IsPlaying() && !Config::muteMusic) {
    Music().SetPlayTime(Config::AudioTime);
    Music().Play();
  }
  if (std::exchange(HaveToRefreshAdsBackscreen, false)) RefreshSquareTiles(true);
  Header.Show(Config::COINS);
  LogScreenView("Main Menu");
}

void Menu46::BeginLoading() {
  RefreshTallTiles();
  // The position is read before Stop, and only from music that is playing. Otherwise the earlier
  // AudioTime is kept.
  if (Music().IsPlaying()) Config::AudioTime = Music().PlayTime();
  Music().Stop();
  wait_.Restart();
  BtGo->SetActive(false);
  BtPleasewait->SetActive(false);
  Scenes::LoadInBackground("FreeFlight");
  ShowLoadingBanner();
}

void Menu46::OnFrame() {
  // Once GO is pressed, StepDraw is still Loading. Without this return, the next frame would show
  // the GO button again and the back button could abort the departure.
  if (leaving_) return;
  if (Input::BackPressed()) GoBack();
  if (StepDraw != Screen::Loading) return;
  // The GO button and the loading label take turns: one is visible exactly when the other is not.
  const bool ready = wait_.Advance(*Loading);
  BtGo->SetActive(ready);
  Loading->Owner().SetActive(!ready);
}

// Back from the main screen asks about quitting, and back from that question returns to the main
// screen, since Quit falls under the default case.
void Menu46::GoBack() {
  switch (StepDraw) {
    case Screen::Menu:
      return ClickTo(Screen::Quit);
    case Screen::Loading:
      return OnClickPlayAbort();
    case Screen::None:  // the consent flow is still running
    case Screen::AdUnpersonalised:
    case Screen::SplashLoading:
      return;
    default:
      return ClickTo(Screen::Menu);
  }
}

void Menu46::OnClickPlay() {
  leaving_ = true;
  HideBanner();
  Scenes::Release();
  BtGo->SetActive(false);
  BtPleasewait->SetActive(true);
  BtHome->SetActive(false);
  // An interstitial is tried here if none has been shown since this menu was created, for instance
  // because the splash ran out of time.
  if (!hasShownFirstInt) ShowInterstitial();
}

// Loads the whole Menu scene again rather than selecting the main screen, because the FreeFlight
// scene has already begun to load.
void Menu46::OnClickPlayAbort() {
  HideBanner();
  Scenes::Load("Menu");
}

// The won, distance and time texts are built once and shared by the labels of two places. A
// distance of 12.34 reads "12.3 km".
void Menu46::SetUIScreen() {
  const std::string won =
      fmt::format("<color=lime> {} / {}</color>", CountMissionsWon(), Config::NbMission);
  const std::string distance = fmt::format("<color=orange>{:.1f} km</color>", Config::StatDistance);
  const std::string time =
      fmt::format("<color=orange>{}</color>", Utils::FormatSecondsHM(Config::StatTimeflight));

  txtMission->Text = "Missions Completed : " + won;
  txtMissionMenu->Text = "Mission Completed : " + won;
  txtDistance->Text = "Distance :  " + distance;
  txtFlighttime->Text = "Flight Time :  " + time;
  txtFlightStatsMenu->Text = "Flight Time : " + time + "  |  Distance : " + distance;
  txtBonusstars->Text = fmt::format("Hidden Stars :  <color=orange>{} / {}</color>",
                                    Preferences::GetInt("findstars"), StarsMain::kCount);
  Header.Show(Config::COINS);
}

void Menu46::onClickPub() {
  ClickTo(Screen::Pub);
  LogButtonClick("Top Games button");
}

void Menu46::onClickQuitYes() { Application::Get().Quit(); }

void Menu46::onClickQuitRate() {
  // The mark is saved before the rating page opens, so it is kept even if the player does not come
  // back to the game.
  Preferences::SetInt("already_rate", 1);
  Preferences::Save();
  PlayClick();
  LogButtonClick("Rate button");
  OpenRatePage();
}

void Menu46::onClickFB() { Visit("facebook", "Facebook button"); }
void Menu46::onClickYT() { Visit("youtube", "Youtube button"); }
void Menu46::onClickINSTA() { Visit("instagram", "Instagram button"); }

void Menu46::onClickOptionSound() {
  // SaveOption must run first, as the next two lines read the new muteAll. While sound is on, the
  // click source ignores a paused listener; when muted, it obeys.
  SaveOption(Config::muteAll, "muteall", *optSound);
  AudioListener::SetPaused(Config::muteAll);
  Config::MyAudioClic->IgnoreListenerPause = !Config::muteAll;
}

void Menu46::onClickOptionLefthand() { SaveOption(Config::leftHand, "lefthand", *optLefthand); }
void Menu46::onClickGreenBlood() { SaveOption(Config::greenBlood, "greenblood", *optGreenBlood); }

void Menu46::onClickAdUnpersonalised() {
  // Only passes the press on. The screen is closed by the hide handler subscribed in OnStart.
  PersonalisationManager::Instance->OnContinueButtonClicked();
}

void Menu46::onClickPersonalisationManage() {
  personalisationCheckboxGO->SetActive(!personalisationCheckboxGO->IsActiveSelf());
}

void Menu46::onClickPersonalisationCheckbox() {
  // The two groups of texts are opposites, so exactly one is switched on for either state of the
  // toggle.
  const bool agrees = personalisationToggle->IsOn();
  for (const Ref<Object>& text : AgreeTexts) text->SetActive(agrees);
  for (const Ref<Object>& text : DisagreeTexts) text->SetActive(!agrees);
}

}  // namespace vandrel
