/*
 * Runs two timed notices: the coins of a free flight, counted up from zero after a short wait, and
 * a celebration that sets off fireworks in turn and then removes itself.
 */
#include "ui/hud/popups.h"

#include "core/utils.h"
#include "ui/feedback.h"

namespace vandrel {

void GiveFreeflightCoins::SetParameters(int giveCoins, float distance) {
  textDistance->Text = fmt::format("({:.1f} km)", distance);
  // With the display hidden there is no counting, and the sum must still be right afterwards.
  SetCoins(giveCoins);
  Start(Count(giveCoins));
  audioCoins->PlayDelayed(0.24f);
  audioPopup->Play();
}

void GiveFreeflightCoins::SetCoins(int c) {
  textCoinsPrice->Text = "x" + Utils::FormatSpaceNumber(c);
}

Routine GiveFreeflightCoins::Count(int coins) {
  SetCoins(0);
  co_await Seconds(0.25f);
  Start(CountUp(
      0, coins, [this](int shown) { SetCoins(shown); }, Clock::Game));
}

void Achievement::OnStart() {
  Start(Celebrate());
  Owner().DestroyAfter(12);
}

Routine Achievement::Celebrate() {
  Owner().Need<AudioSource>().Play();
  co_await Seconds(0.2f);
  for (int round = 0; round < 2; ++round) {
    for (const Ref<Object>& firework : Fireworks) {
      // Switching it off first makes an already active firework start again in the second round.
      // Each round takes 3 * 0.3 + 0.1 = 1 second.
      firework->SetActive(false);
      firework->SetActive(true);
      co_await Seconds(0.3f);
    }
    co_await Seconds(0.1f);
  }
}

}  // namespace vandrel
