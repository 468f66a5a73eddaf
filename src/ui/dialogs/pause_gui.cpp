/*
 * Opens and closes the pause dialog and applies its options as they are changed. askForPause is a
 * toggle around Config::Step: it keeps the interrupted step in Config::LastStep and restores it on
 * resuming. Prepare loads the controls from Config at each opening, and the click handlers write
 * the other way, to Config, to Preferences and to the object concerned. UIActive stores the
 * player's progress separately.
 */
#include "ui/dialogs/pause_gui.h"

#include "core/manage_quality.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/storage.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "ui/manage_dialog.h"
#include "ui/services.h"

namespace vandrel {

using Mode = Config::PlayerControlEnum;

namespace {

/// 0, 0.5 or 1, as the slider and ManageQuality have it.
float QualityLevel() { return Clamp01((Config::Quality + 1) / 2.0f); }

}  // namespace

void PauseGui::askForPause() {
  const GameStep step = Config::Step;
  // The lost dialog keeps its own step, so only the sound stops here. LostGui::showLost calls
  // FreezeGame(false) when that dialog closes.
  if (step == StepLost) return AudioListener::SetPaused(true);
  if (step == StepShop || step == StepLoadingMission || step == StepFinished ||
      step == StepSelection) {
    return;
  }

  PlayClick();
  const bool pausing = step != StepPaused;
  FreezeGame(pausing);
  if (pausing) {
    // LastStep must receive the old step before StepPaused replaces it, or resuming would have
    // nothing to go back to.
    Config::LastStep = std::exchange(Config::Step, StepPaused);
    Prepare();
  } else {
    Config::Step = Config::LastStep;
    RefreshSquareTiles();
  }
  Config::MyManageDialog->showPause(pausing);
}

void PauseGui::Prepare() {
  const Mode mode = Config::PlayerControl;
  const bool can_tilt = mode == Mode::Airplane && Input::HasAccelerometer();
  imgCtrlGyro->Owner().SetActive(can_tilt);
  // Passing false for `save` shows the present choice without writing it back to the preferences.
  ChooseControl(mode == Mode::Airplane && Config::PadMode == PadModeGyro, false);

  optLefthand->Interactable = mode == Mode::Car || mode == Mode::Boat;
  optLefthand->SetOn(Config::leftHand);
  sliderQuality->SetValue(QualityLevel());
  ShowQuality();
  txtRetry->Text = Config::MissionStep == MissionRunning ? "RETRY MISSION" : "RESPAWN";
}

void PauseGui::ChooseControl(bool tilt, bool save) {
  imgCtrlButton->Source = tilt ? ctrlButton2 : ctrlButton1;
  imgCtrlGyro->Source = tilt ? ctrlGyro1 : ctrlGyro2;
  textControl->Text = tilt ? "Control : Gyro" : "Control : Buttons";
  // Tilt or buttons is a choice for airplanes alone, so in other modes the stored pad setting
  // stays untouched.
  if (save && Config::PlayerControl == Mode::Airplane) {
    Config::PadMode = tilt ? PadModeGyro : PadModeButtons;
    Preferences::SetInt("pad", Config::PadMode);
    Preferences::Save();
  }
  Config::MyControl->SetPad();
}

void PauseGui::onClickOptionLefthand() {
  Config::leftHand = optLefthand->IsOn();
  Preferences::SetInt("lefthand", Config::leftHand);
  Config::MyControl->SetLeftMode();
}

void PauseGui::onClick_Quality() {
  const float value = sliderQuality->Value();
  // The slider is cut into thirds: 0.2 gives low, 0.5 medium and 0.9 high, and exactly one third
  // counts as medium. SetQuality then gets the level of the chosen step, not the raw slider value.
  Config::Quality = value < 1 / 3.0f ? QualityLow : value > 2 / 3.0f ? QualityHigh : QualityMedium;
  Config::MyQuality->SetQuality(QualityLevel());
  Preferences::SetInt("quality", Config::Quality);
  Preferences::Save();
  ShowQuality();
}

void PauseGui::ShowQuality() {
  // Comparing floats exactly works here, since 0 and 1 are exact results of the halving and
  // clamping in QualityLevel.
  const float level = QualityLevel();
  textQuality->Text = level == 0   ? "Quality : Low"
                      : level == 1 ? "Quality : High"
                                   : "Quality : Normal";
}

void PauseGui::onClick_Retry() {
  // Must be set before the kill: LostGui::showLost uses the flag up and opens its dialog at once
  // instead of after three seconds.
  Config::LostDirectShow = true;
  // Called while paused, this resumes the game, so the kill happens in a running one.
  askForPause();
  Character::Kill(0, "You have decided to respawn");
}

void PauseGui::onClick_Home() {
  FreezeGame(false);
  Scenes::Load("Menu");
}

void UIActive::SavePref() {
  // Without a camera there is no way to the player, and the statistics are not written either.
  if (!Config::MyCamera) return;
  if (Config::DEBUG) Log::Info("SavePref - LastPos ");
  Preferences::SetFloat("distancekm", Config::StatDistance);
  Preferences::SetFloat("flighttime", Config::StatTimeflight);
  // The statistics are saved even when the camera has no target; the last stored position then
  // stays.
  if (const Ref<Object>& player = Config::MyCamera->target) {
    Preferences::SetFloat("lastposX", player->Position().x);
    Preferences::SetFloat("lastposY", player->Position().y);
    Preferences::SetFloat("lastposZ", player->Position().z);
  }
  Preferences::Save();
}

}  // namespace vandrel
