/*
 * Keeps the unlock panel in step with the selected item. Present stores the item's rule in
 * selected_, and the countdown and both unlock buttons work from that copy. After a purchase or a
 * video, Reselect has the derived picker present the item again, which is how the panel closes
 * once the lock is gone.
 */
#include "ui/pickers/picker.h"

#include "core/progress.h"
#include "core/utils.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "ui/services.h"

namespace vandrel {

using Kind = Config::UnlockTypeEnum;

const Sprite& Picker::IconOf(Kind type) const {
  return type == Kind::Star   ? imgStar
         : type == Kind::Cash ? imgCash
         : type == Kind::Time ? imgTime
                              : imgAds;
}

bool Picker::Present(const UnlockRule& rule) {
  selected_ = rule;
  countdown_failed_ = false;
  const bool unlocked = rule.IsUnlocked();
  UnlockPannel->SetActive(!unlocked);
  // The hidden panel's labels keep their old texts, as they are rewritten for the next locked
  // item.
  if (unlocked) return true;

  UnlockImg->Source = IconOf(rule.Type);
  UnlockCashBT->SetActive(rule.Type == Kind::Cash);
  UnlockAdsBT->SetActive(rule.Type == Kind::AdsReward);
  if (rule.Type == Kind::Star) {
    UnlockLineKey->Text = "FIND STARS";
    UnlockLineValue->Text = fmt::format("{} / {}", rule.Value, Config::NbStars);
  } else if (rule.Type == Kind::Cash) {
    UnlockLineKey->Text = "PAID COINS";
    UnlockLineValue->Text = Utils::FormatSpaceNumber(rule.Price());
  } else if (rule.Type == Kind::Time) {
    UnlockLineKey->Text = "WAIT TIME";
    ShowTimeLeft();
  } else {
    UnlockLineKey->Text = "WATCH ADS";
    UnlockLineValue->Text = fmt::format("{} / {}", rule.VideosWatched(), rule.Value);
  }
  return false;
}

void Picker::OnFrame() {
  if (selected_.Type == Kind::Time && UnlockPannel->IsActive()) ShowTimeLeft();
}

void Picker::ShowTimeLeft() {
  constexpr double kLongestCountdown = 922'337'203'685;  ///< seconds: about 29,000 years
  const double left = selected_.SecondsLeft();
  // Written as a negated comparison so that NaN is caught too. The cast to an integer below is
  // then within range.
  if (!(left < kLongestCountdown)) {
    if (!countdown_failed_)
      Log::Error("The countdown of {} is out of range: {} s", selected_.Key, left);
    countdown_failed_ = true;
    UnlockLineValue->Text = "<size=24>Soon..</size>";
    return;
  }
  const auto seconds = static_cast<int64_t>(left);
  // 3725 seconds read "1h 02m 05s".
  UnlockLineValue->Text = fmt::format("<size=24>{}h {:02}m {:02}s</size>", seconds / 3600,
                                      seconds / 60 % 60, seconds % 60);
}

void Picker::OnClickUnlockCash() {
  if (selected_.Value > Config::COINS) {
    PlayClick();
    ShowToast("Not enough <color=orange>Coins</color> to purchase...");
    return OnShortOfCoins();
  }

  audioLink->Play();
  ShowToast(UnlockedToast());
  // Taken before the price is deducted, so the header can count down from the old total.
  const int before = Config::COINS;
  selected_.Keep();
  GainCoins(-selected_.Price());
  StopRoutines();
  Start(Header.CountFrom(before, Clock::Game));
  Reselect();
}

void Picker::OnClickAdsRewxard() {
  if (IsRewardVideoReady()) {
    // The rule is copied into the callback, because the player may have selected another item by
    // the time the video ends.
    return WatchRewardVideo(*this, [this, rule = selected_] { CallbackRewardFinish(rule); });
  }
  PlayClick();
  ShowToast("<color=orange>Reward ad</color> not yet ready! Check connection...");
}

void Picker::CallbackRewardFinish(const UnlockRule& rule) {
  rule.CountVideo();
  Preferences::Save();
  ShowToast("You have watched <color=orange>an Advert</color>!");
  audioLink->Play();
  // Present runs again and shows either the new video count or the unlocked item.
  Reselect();
}

}  // namespace vandrel
