/*
 * Adds up frame time and turns it into pattern offsets, sprite changes and the alpha of a black
 * tint. The pattern movers share one path: OnFrame counts frames, then calls the subclass's Move,
 * which gets its distance from Advance. The sprite and fade animators keep counters of their own.
 */
#include "world/picture_animators.h"

#include "core/config.h"
#include "core/cos_sin_fast.h"

namespace vandrel {

void PatternMover::OnFrame() {
  if (++frames_ < frameSkip) return;
  frames_ = 0;
  Move();
}

float PatternMover::Advance(float period) {
  travelled_ += Time::Delta() * Speed.x;
  if (travelled_ > period) travelled_ = 0;
  return travelled_;
}

void TextureAnimatorLac::Move() {
  const float angle = Advance(Config::TwoPi);
  Renderer().Surface()->PatternOffset =
      Vec2(CosSinFast::Cose(angle), CosSinFast::Sine(angle)) * Amplitude.x;
}

void SpriteAnimator::OnEnable() {
  direction_ = 1;
  index_ = 0;
  waited_ = 0;
  if (!allSprite.empty()) myImage->Source = allSprite[0];
}

void SpriteAnimator::OnFrame() {
  waited_ += Time::Delta();
  if (allSprite.size() < 2 || waited_ < TimeInterval) return;
  waited_ = 0;
  // With three sprites the order is 0, 1, 2, 1, 0: at index 2 a step to 3 would overrun, so the
  // direction flips first. With a single sprite the flip would lead to -1, hence the size check
  // above.
  if (index_ + direction_ < 0 || index_ + direction_ >= std::ssize(allSprite))
    direction_ = -direction_;
  index_ += direction_;
  myImage->Source = allSprite[index_];
}

void FadeIn::OnFrame() {
  const auto fade = [&](float rate) {
    count_ += Time::Delta() * rate;
    img->Tint = kBlack.WithAlpha(Clamp01(count_));
  };
  const auto go_on = [&](Stage next, float count) {
    stage_ = next;
    count_ = count;
  };
  if (stage_ == Stage::Darkening) {
    fade(speed);
    if (count_ > 1) go_on(Stage::Black, 0);
  } else if (stage_ == Stage::Black) {
    // Here the counter holds seconds; in the two fading stages it is the alpha.
    count_ += Time::Delta();
    if (count_ > 0.1f) go_on(Stage::Clearing, 1);
  } else if (stage_ == Stage::Clearing) {
    fade(-speed);
    if (count_ < 0) go_on(Stage::Done, 0);
  }
}

}  // namespace vandrel
