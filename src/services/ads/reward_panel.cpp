/*
 * Play stores the callback and starts a countdown on the shared panel; the countdown's end and
 * Cancel both go through Finish, which hides the panel and answers the callback once.
 */
#include "services/ads/reward_panel.h"

#include <cmath>

namespace vandrel {

void RewardPanel::Play(std::function<void(bool)> done) {
  if (!Instance || Instance->done_) return done(false);
  Instance->done_ = std::move(done);
  Instance->Dialog->SetActive(true);
  Instance->Start(Instance->CountDown());
}

Routine RewardPanel::CountDown() {
  for (const double end = Time::RealNow() + kDuration; Time::RealNow() < end;) {
    const float left = end - Time::RealNow();
    SecondsLeft->Text = fmt::to_string(std::ceil(left));
    Dial->FillAmount = 1 - left / kDuration;
    co_await NextFrame();
  }
  Finish(true);
}

void RewardPanel::Finish(bool watched) {
  StopRoutines();
  Dialog->SetActive(false);
  // Emptied before the call, so the callback may start Play again.
  if (done_) std::exchange(done_, nullptr)(watched);
}

}  // namespace vandrel
