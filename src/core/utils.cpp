/*
 * Holds the longer helpers behind Utils: random signs, easing steps, text formatting and timed
 * fades. The easing functions are stateless and return a new value or a step, which the caller
 * must store or add. The fades are coroutines that advance once a frame and check after each wait
 * that their target still exists.
 */
#include "core/utils.h"

#include "core/config.h"
#include "core/particle_system_extension.h"
#include "platform/audio.h"
#include "platform/canvas.h"

namespace vandrel {
namespace {

float StepAcross(float gap, float inverse_speed) {
  // The speed is a divisor, so a larger one is slower: a gap of 10 over 5 gives a step of 2, and 1
  // closes the gap at once. The cut-off ends an approach that would otherwise go on in ever
  // smaller steps.
  return std::abs(gap) < 0.001f ? 0 : gap / inverse_speed;
}

}  // namespace

int Utils::nbRandomSens3() { return std::array{-1, 1, 0}[nbRandom(3)]; }

Vec3 Utils::RandomSigns(Vec3 size) {
  for (int axis = 0; axis < 3; ++axis) {
    // A zero axis draws no random number, so the count of draws depends on the size given.
    if (size[axis] != 0) size[axis] *= nbRandomSens();
  }
  return size;
}

void Utils::Log(std::string_view msg) { Log::Info("{:.2f} : {}", Time::Now(), msg); }

float Utils::QualityToV3(Vec3 v) {
  // A level that is neither low nor medium gets the high value.
  return Config::Quality == QualityLow ? v.x : Config::Quality == QualityMedium ? v.y : v.z;
}

bool Utils::isHorizontale(Vec3 normal) {
  return std::abs(normal.x) < 0.5f && std::abs(normal.z) < 0.5f && normal.y > 0.5f;
}

float Utils::Angle180(float angle) {
  // Corrects by one turn at most: 350 becomes -10, but 730 becomes just 370.
  return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

float Utils::DividedFollowStep(float current, float target, float InverseSpeed) {
  return StepAcross(target - current, InverseSpeed);
}

float Utils::DividedFollowAngleStep(float current, float target, float InverseSpeed) {
  return StepAcross(DeltaAngle(current, target), InverseSpeed);
}

Vec3 Utils::SmoothVector(Vec3 current, Vec3 target, float InverseSpeed) {
  return current + Vec3(DividedFollowStep(current.x, target.x, InverseSpeed), 0,
                        DividedFollowStep(current.z, target.z, InverseSpeed));
}

float Utils::LerpFollowMaxStep(float current, float target, float Speed, float maxDelta) {
  // From 0 towards 100 with a Speed of 0.1 the blend gives 10, which a maxDelta of 5 cuts to 5.
  return MoveTowards(current, Lerp(current, target, Speed), maxDelta);
}

float Utils::LerpFollowMaxStepFastSign(float current, float target, float Speed, float maxDelta) {
  // From -3 towards 5 this returns 0; from 3 towards -5 it returns -0.0001, just below zero, so
  // that the value already has the target's sign.
  if (Sign(current) != Sign(target)) return current < 0 ? 0 : -0.0001f;
  return LerpFollowMaxStep(current, target, Speed, maxDelta);
}

float Utils::AngleTarget01(float current, float target, float offset) {
  // With an offset of 10, being 4 degrees away gives 0.6.
  return 1 - Clamp01(std::abs(DeltaAngle(current, target)) / offset);
}

std::string Utils::NbToPos(int nb) {
  constexpr std::array kFirstFew{"0", "1st", "2nd", "3rd"};
  return nb >= 0 && nb < std::ssize(kFirstFew) ? kFirstFew[nb] : fmt::format("{}th", nb);
}

std::string Utils::FormatSecondsHM(float elapsed) {
  constexpr float kLongest = 1e15f;  // past which a whole number of seconds would not hold it
  // ZeroSup turns negative values and NaN into 0, so the cast gets a number it can hold.
  const auto seconds = static_cast<int64_t>(std::min(ZeroSup(elapsed), kLongest));
  return fmt::format("{:02}h{:02}m", seconds / 3600, seconds % 3600 / 60);
}

std::string Utils::FormatSpaceNumber(int number) {
  std::string text = std::to_string(number);
  const int first_digit = number < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come. The bound keeps
  // a space from following the minus sign: -123456 becomes "-123 456".
  for (auto at = std::ssize(text) - 3; at > first_digit; at -= 3)
    text.insert(text.begin() + at, ' ');
  return text;
}

Rect Utils::GetScreenCoordinates(const Element& uiElement) { return uiElement.ScreenRect(); }

Routine Utils::AudioFadeOut(Ref<AudioSource> audioSource, float FadeTime) {
  // Sets the slope of the fade, and is put back after the stop so that the next play is not
  // silent.
  const float start = audioSource->Volume;
  while (FadeTime > 0 && audioSource->Volume > 0 && start > 0) {
    audioSource->Volume = ZeroSup(audioSource->Volume - start * Time::Delta() / FadeTime);
    co_await NextFrame();
    if (!audioSource) co_return;
  }
  audioSource->Stop();
  audioSource->Volume = start;
}

Routine Utils::ParticleFadeIn(Ref<ParticleSystem> particleSource, float FadeTime,
                              float maxParticle) {
  // Starts from the present rate, so going from 50 to 100 with a FadeTime of 4 takes about 2
  // seconds.
  float rate = GetEmissionRate(*particleSource);
  EnableEmission(*particleSource, true);
  while (FadeTime > 0 && rate < maxParticle) {
    rate += maxParticle * Time::Delta() / FadeTime;
    SetEmissionRate(*particleSource, rate);
    co_await NextFrame();
    if (!particleSource) co_return;
  }
  // The last step can overshoot, so the exact rate is set here.
  SetEmissionRate(*particleSource, maxParticle);
}

Routine Utils::ParticleFadeOut(Ref<ParticleSystem> particleSource, float FadeTime,
                               float maxParticle) {
  float rate = GetEmissionRate(*particleSource);
  while (FadeTime > 0 && rate > 0) {
    rate -= maxParticle * Time::Delta() / FadeTime;
    SetEmissionRate(*particleSource, ZeroSup(rate));
    co_await NextFrame();
    if (!particleSource) co_return;
  }
  SetEmissionRate(*particleSource, 0);
  EnableEmission(*particleSource, false);
}

}  // namespace vandrel
