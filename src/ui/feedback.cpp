/*
 * Small helpers shared by the screens: click and toast, freezing the game, a counting number, the
 * balance and star displays, the loading dots and the guiding arrow. Balances::CountFrom runs
 * CountUp and hands each number to Show. They work from the shared Config state, so the balance,
 * the camera and the star sprites must be set before use.
 */
#include "ui/feedback.h"

#include "core/utils.h"
#include "missions/vandrel.h"
#include "player/camera/camera_move.h"
#include "ui/toast.h"

namespace vandrel {

void PlayClick() {
  if (Config::MyAudioClic) Config::MyAudioClic->Play();
}

void ShowToast(const std::string& message) {
  if (Config::myToast) Config::myToast->showToast(message);
}

void FreezeGame(bool frozen) {
  Time::SetScale(frozen ? 0 : 1);
  AudioListener::SetPaused(frozen || Config::muteAll);
}

Routine CountUp(int from, int to, std::function<void(int)> show, Clock clock) {
  constexpr float kRate = 0.6f;  ///< of the way a second
  for (float done = 0;;) {
    done += kRate * (clock == Clock::Real ? Time::RealDelta() : Time::Delta());
    // The last step is left to the closing show, so rounding cannot miss the goal: from 0 to 10, a
    // share of 0.99 shows 9, then comes 10.
    if (done >= 1) break;
    show(from + static_cast<int>(std::floor(static_cast<float>(to - from) * done)));
    co_await NextFrame();
  }
  show(to);
}

void Balances::Show(int coins) const {
  if (txtStarsMenu) txtStarsMenu->Text = fmt::format("{} / {}", Config::STARS, Config::NbStars);
  txtCashMenu->Text = Utils::FormatSpaceNumber(coins);
}

Routine Balances::CountFrom(int coins, Clock clock) const {
  Routine count = CountUp(
      coins, Config::COINS, [this](int shown) { Show(shown); }, clock);
  co_await std::move(count);
  // The count's goal was fixed when it began; this picks up coins gained or spent meanwhile.
  Show(Config::COINS);
}

void StarRow::Light(int count) const {
  const Vandrel& world = *Config::MyVandrel;
  for (int i = 0; i < 3; ++i) Stars[i]->Source = i < count ? world.sStarOn : world.sStarOff;
}

bool LoadingLabel::Advance(Label& label) {
  seconds_ += Time::Delta();
  // Phases 0 to 5 give 0, 1, 2, 3, 2 and 1 dots: phase 4 is 3 - |3 - 4| = 2.
  const int phase = static_cast<int>(seconds_ / 0.2f) % 6;
  label.Text = "LOADING" + std::string(3 - std::abs(3 - phase), '.');
  return seconds_ >= kWait;
}

float ArrowAngle(Vec3 from, Vec3 place) {
  return DeltaAngle(Heading(place - from), Heading(Config::MyCamera->Owner().Forward()));
}

}  // namespace vandrel
