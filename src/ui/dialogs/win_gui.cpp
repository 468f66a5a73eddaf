/*
 * Pays out a won mission and plays the win dialog. ShowWinDialog records the win and adds the
 * coins at once, then starts Reveal, which brings in the stars and ends with ShowCoins counting
 * up. Since the payment comes first, leaving in the middle of the animation loses nothing. A
 * watched video pays the same sum again through CallbackRewardFinish.
 */
#include "ui/dialogs/win_gui.h"

#include "core/progress.h"
#include "missions/manage_mission.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "ui/dialogs/star_rules.h"
#include "ui/manage_dialog.h"
#include "ui/services.h"

namespace vandrel {

int WinGui::Reward(int cash_price, int stars) {
  // Two stars add a fifth and three add two fifths. A price of 99 gives 118.8 and so 119 coins for
  // two stars, or 138.6 and so 139 for three.
  const float factor = stars < 2 ? 1.0f : stars == 2 ? 1.2f : 1.4f;
  return static_cast<int>(std::lrint(cash_price * factor));
}

void WinGui::showWin(bool yes) {
  if (yes) {
    audioWin->Play();
    Invoke(&WinGui::ShowWinDialog, 0);
  } else {
    Config::MyManageDialog->showWin(false);
    ShowInterstitialAd();
  }
}

void WinGui::ShowWinDialog() {
  const Vandrel& world = *Config::MyVandrel;
  const MissionOne& mission = *world.CurrentMission;
  Config::MyManageDialog->showWin(true);
  // Shown before GainCoins, so that the header starts from the balance without the reward.
  Header.Show(Config::COINS);
  DoubleRewardGO->SetActive(true);
  LogMissionComplete(fmt::format("Mission {}", mission.Id));

  RecordWin(mission.Id, world.winFinalStar);
  CurrentCashPrice = Reward(mission.CashPrice, world.winFinalStar);
  GainCoins(CurrentCashPrice);

  const StarConditions conditions = DescribeStars(mission);
  txtPalier3Stars->Text = conditions.Third;
  txtPalier2Stars->Text = conditions.Second;
  txtScore->Text = DescribeResults(mission, world);
  SetCoins(0);
  Won.Light(world.winFinalStar);
  Start(Reveal());
}

Routine WinGui::Reveal() {
  // The stars are hidden before the first wait, so they do not flash up lit before their turn.
  for (const Ref<Image>& star : Won.Stars) star->Owner().SetActive(false);
  co_await Seconds(0.1f);
  for (const Ref<Image>& star : Won.Stars) {
    co_await Seconds(0.6f);
    audioStar->Play();
    star->Owner().SetActive(true);
  }
  co_await Seconds(0.4f);
  co_await ShowCoins(0);
}

Routine WinGui::ShowCoins(int from) {
  Start(CountUp(
      from, from + CurrentCashPrice, [this](int coins) { SetCoins(coins); }, Clock::Game));
  // The sum is already in the balance, so the header starts one reward lower. With 500 coins and a
  // reward of 100 it counts from 500 to 600, and after a video from 600 to 700, while the label
  // goes from 0 to 100 and then to 200.
  Start(Header.CountFrom(Config::COINS - CurrentCashPrice, Clock::Game));
  audioCoins->Play();
  Instantiate(goAddCoins, Config::MyManageDialog->CanvasMenu.Get());
  co_await Seconds(0.6f);
  Instantiate(goAddCoins, Config::MyManageDialog->CanvasMenu.Get());
}

void WinGui::SetCoins(int coins) { textCoinsPrice->Text = fmt::format("x{}", coins); }

void WinGui::OnClick_WatchVideo() {
  WatchRewardVideo(*this, [this] { CallbackRewardFinish(); });
}

void WinGui::CallbackRewardFinish() {
  // Taken away first, so the bonus cannot be asked for twice.
  DoubleRewardGO->SetActive(false);
  GainCoins(CurrentCashPrice);
  ShowToast(fmt::format("You have got <color=orange>{} </color> Bonus Coins!", CurrentCashPrice));
  // Reveal or the first count may still be running and would write to the same labels as the new
  // count.
  StopRoutines();
  // A Reveal stopped halfway leaves stars hidden, so all of them are switched on here.
  for (const Ref<Image>& star : Won.Stars) star->Owner().SetActive(true);
  Start(ShowCoins(CurrentCashPrice));
}

void WinGui::OnClickContinue() {
  PlayClick();
  Config::myMissionManager->Continue();
  showWin(false);
}

void WinGui::OnClickRetryMission() {
  PlayClick();
  Config::myMissionManager->Respawn(RespawnAt::Retry);
  showWin(false);
}

void WinGui::OnClickMenu() { Scenes::Load("Menu"); }

}  // namespace vandrel
