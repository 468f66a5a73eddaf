/*
 * Pays out coins for a reward video or for a visit to one of the studio's pages. A visit starts in
 * OnClick_SocialSuscribe, which notes the network and the time, and is judged in OnPause when the
 * player returns. Both ways end in CallbackRewardFinish, which adds the coins and plays the
 * effects.
 */
#include "ui/menu/shop_ui.h"

#include "core/config.h"
#include "core/progress.h"
#include "platform/application.h"
#include "platform/storage.h"
#include "ui/services.h"

namespace vandrel {
namespace {

/// Seconds that the player must have been away for a follow to count.
constexpr double kShortestVisit = 4;

std::string PaidKey(const std::string& network) { return "social_" + network; }

}  // namespace

void ShopUI::OnWake() { Application::Get().Paused.Subscribe(*this, &ShopUI::OnPause); }

void ShopUI::OnEnable() {
  OnCloseCallback = {};
  OnClickPage(0);
  Header.Show(Config::COINS);
  MarkPaidNetworks();
  LogScreenView("Shop");
  audioCoins->IgnoreListenerPause = audioIAP->IgnoreListenerPause = !Config::muteAll;
}

void ShopUI::MarkPaidNetworks() {
  for (const Network& network : Networks) {
    if (Preferences::GetInt(PaidKey(network.Name)) != 1) continue;
    network.Caption->Text = "<size=22>ALREADY\nSUBSCRIBE</size>";
    network.Caption->Style.Ink = Color::Hex(0xdd1010);
  }
}

void ShopUI::OnClickPage(size_t page) {
  PlayClick();
  for (size_t i = 0; i < Pages.size(); ++i) {
    Pages[i].Content->SetActive(i == page);
    Pages[i].Tab->Interactable = i != page;
    Pages[i].Tab->Brightness = i == page ? 1.5f : 1;
  }
}

void ShopUI::OnClick_WatchVideo() {
  WatchRewardVideo(*this, [this] { CallbackRewardFinish(); });
}

void ShopUI::OnClick_SocialSuscribe(const std::string& social) {
  if (!HasStudioPage(social)) return Log::Error("Erreur Social configuration");
  CurrentSocial = social;
  // The visit is timed from the click, not from the moment the game is paused.
  SocialLastTime = Time::RealNow();
  OpenStudioPage(social);
}

void ShopUI::OnPause(bool isPause) {
  // Only a return to the game counts, and exactly 4 seconds is still too short.
  if (isPause || CurrentSocial.empty() || Time::RealNow() - SocialLastTime <= kShortestVisit)
    return;
  // Taking the name out of CurrentSocial ends the visit, so a later pause cannot count it again.
  // The stored key then limits the reward to one per network.
  const std::string key = PaidKey(std::exchange(CurrentSocial, {}));
  if (Preferences::GetInt(key) != 0) return;
  Preferences::SetInt(key, 1);
  CallbackRewardFinish();
}

void ShopUI::CallbackRewardFinish() {
  // Read before GainCoins, so the header can count up from the old total, say from 500 to 1500.
  const int before = Config::COINS;
  GainCoins(VideoCoins);
  ShowToast(fmt::format("You have got <color=orange>{} Coins </color>!", VideoCoins));
  audioIAP->Play();
  audioCoins->Play();
  // Stops a count still running from an earlier reward, which would otherwise write to the same
  // header.
  StopRoutines();
  Start(Header.CountFrom(before, Clock::Real));
  Start(AddAnimCoins());
  MarkPaidNetworks();
}

Routine ShopUI::AddAnimCoins() {
  Instantiate(goAddCoins, &Owner());
  co_await RealSeconds(0.6f);
  Instantiate(goAddCoins, &Owner());
}

void ShopUI::OnClickClose() {
  PlayClick();
  OnCloseCallback.Raise();
}

}  // namespace vandrel
