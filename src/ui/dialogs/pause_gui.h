#pragma once

#include "platform/canvas.h"

namespace vandrel {

/// The pause dialog, with its options.
class PauseGui : public Component {
 public:
  Ref<Label> textQuality, textControl, txtRetry;
  Ref<Image> imgCtrlButton, imgCtrlGyro;
  Sprite ctrlButton1, ctrlButton2, ctrlGyro1, ctrlGyro2;  ///< 1 is chosen and 2 is not
  Ref<Toggle> optLefthand;
  Ref<Slider> sliderQuality;  ///< 0 to 1

  /// Pauses, or resumes.
  void askForPause();

  void onClick_Resume() { askForPause(); }
  void onClick_Retry();
  void onClick_Home();
  void onClick_Garage() { onClick_Home(); }
  void onClick_ControlGyro(bool save) { ChooseControl(true, save); }
  void onClick_ControlButton(bool save) { ChooseControl(false, save); }
  void onClickOptionLefthand();
  void onClick_Quality();

 private:
  void Prepare();
  void ChooseControl(bool tilt, bool save);
  void ShowQuality();
};

/// Saves the statistics and the player's place whenever its object is shown.
class UIActive : public Component {
 public:
  static void SavePref();

  void OnEnable() override { SavePref(); }
};

}  // namespace vandrel
