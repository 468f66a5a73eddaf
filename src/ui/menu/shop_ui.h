#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "ui/feedback.h"

namespace vandrel {

/// The coin shop, where coins are earned by watching a video or by following the studio. It runs on
/// real time, as the game is paused behind it.
class ShopUI : public Component {
 public:
  struct Page {
    Ref<Object> Content;
    Ref<Button> Tab;
  };
  struct Network {
    std::string Name;  ///< "facebook", "instagram" or "youtube"
    Ref<Label> Caption;
  };

  int VideoCoins = 1000;  ///< for a video, and for a follow
  std::vector<Page> Pages;
  std::vector<Network> Networks;
  Balances Header;
  Ref<AudioSource> audioCoins, audioIAP;
  Template goAddCoins;

  /// Emptied each time the shop is shown; its host subscribes after that.
  Event<> OnCloseCallback;

  void OnClickPage(size_t page);
  void OnClick_WatchVideo();
  void OnClick_SocialSuscribe(const std::string& social);
  void OnClickClose();

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { CurrentSocial.clear(); }

 private:
  void OnPause(bool isPause);
  void CallbackRewardFinish();
  void MarkPaidNetworks();
  Routine AddAnimCoins();

  std::string CurrentSocial;  ///< whose page the player went off to
  double SocialLastTime = 0;
};

}  // namespace vandrel
