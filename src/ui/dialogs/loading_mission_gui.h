#pragma once

#include "platform/audio.h"
#include "ui/feedback.h"

namespace vandrel {

/// The briefing, shown while a mission's objects are made behind it.
class LoadingMissionGui : public Component {
 public:
  Ref<Label> txtMissionName, txtMissionDesc, txtPalier3Stars, txtPalier2Stars, textCoinsPrice;
  StarRow Best;
  Ref<Label> Loading;
  Ref<Object> BtGo;
  Ref<AudioSource> audioLoading;

  void showLoadingMission(bool yes);
  void onClickLaunchMission();
  void onClickAbort();

  void OnFrame() override;

 private:
  void ShowDialog();
  Routine CloseShortly();

  LoadingLabel wait_;
};

}  // namespace vandrel
