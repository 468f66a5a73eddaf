#pragma once

#include "platform/audio.h"
#include "ui/feedback.h"

namespace vandrel {

/// The win dialog. The stars and coins are saved as it opens; the rest is show.
class WinGui : public Component {
 public:
  Ref<Label> txtPalier3Stars, txtPalier2Stars, txtScore, textCoinsPrice;
  StarRow Won;
  Balances Header;
  Ref<AudioSource> audioWin, audioStar, audioCoins;
  Template goAddCoins;
  Ref<Object> DoubleRewardGO;

  /// The base price, with a fifth more for each star beyond the first.
  static int Reward(int cash_price, int stars);

  void showWin(bool yes);
  void OnClickContinue();
  void OnClickRetryMission();
  void OnClickMenu();
  void OnClick_WatchVideo();

 private:
  void ShowWinDialog();
  void CallbackRewardFinish();
  Routine Reveal();
  Routine ShowCoins(int from);
  void SetCoins(int coins);

  int CurrentCashPrice = 0;
};

}  // namespace vandrel
