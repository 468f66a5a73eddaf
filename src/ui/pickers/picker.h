#pragma once

#include "platform/audio.h"
#include "ui/feedback.h"
#include "ui/pickers/unlock_rule.h"

namespace vandrel {

/// What the vehicle and character pickers share: the panel that says how the selected item is
/// unlocked, and its buy and watch-video buttons.
class Picker : public Component {
 public:
  Ref<Object> UnlockPannel;
  Ref<Label> UnlockLineKey, UnlockLineValue;  ///< what to do, and how much of it
  Ref<Image> UnlockImg;
  Sprite imgStar, imgCash, imgTime, imgAds;
  Ref<Object> UnlockCashBT, UnlockAdsBT;
  Balances Header;
  Ref<AudioSource> audioLink;

  const Sprite& IconOf(Config::UnlockTypeEnum type) const;

  void OnClickUnlockCash();
  void OnClickAdsRewxard();

  void OnStart() override { SecondsSinceFirstLaunch(); }
  void OnFrame() override;

 protected:
  /// Shows the panel for a newly selected item if it is locked. Returns whether it can be used.
  bool Present(const UnlockRule& rule);

  /// Selects the same item afresh, now that its lock may have gone.
  virtual void Reselect() = 0;
  virtual std::string UnlockedToast() const = 0;
  virtual void OnShortOfCoins() {}

 private:
  void ShowTimeLeft();
  void CallbackRewardFinish(const UnlockRule& rule);

  UnlockRule selected_;
  bool countdown_failed_ = false;  ///< its error is logged once a selection
};

}  // namespace vandrel
