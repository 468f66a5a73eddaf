#include "platform/scene/time.h"

#include "platform/scene/world.h"

namespace vandrel {
namespace {

/// After a hitch the game falls behind rather than running ever more steps to catch up.
constexpr float kLongestFrame = 0.1f;

/// Keeps rounding from putting off a step that is just due.
constexpr double kSlack = 1e-6;

Clock& TheClock() { return World::Current().Clocks; }

}  // namespace

void Clock::Advance(float seconds) {
  // Otherwise frames near the step's length would get none, one or two steps, and judder.
  if (std::abs(seconds - Time::kStep) <= Time::kStep / 10) seconds = Time::kStep;
  RealDelta = seconds;
  RealNow += seconds;
  Delta = std::min(seconds, kLongestFrame) * Scale;
  Now += Delta;
  ++Frames;
}

bool Clock::BeginStep() {
  InStep = Stepped + Time::kStep <= Now + kSlack;
  if (InStep) {
    Stepped += Time::kStep;
    ++Steps;
  }
  return InStep;
}

float Time::Delta() { return InStep() ? kStep : TheClock().Delta; }
double Time::Now() { return InStep() ? TheClock().Stepped : TheClock().Now; }
float Time::Scale() { return TheClock().Scale; }
void Time::SetScale(float scale) { TheClock().Scale = std::max(scale, 0.0f); }
float Time::RealDelta() { return TheClock().RealDelta; }
double Time::RealNow() { return TheClock().RealNow; }
int64_t Time::FrameCount() { return TheClock().Frames; }
bool Time::InStep() { return TheClock().InStep; }

std::chrono::system_clock::time_point Time::Date() {
  using std::chrono::system_clock;
  const Clock& clock = TheClock();
  if (!clock.StartDate) return system_clock::now();
  return *clock.StartDate +
         duration_cast<system_clock::duration>(std::chrono::duration<double>(clock.RealNow));
}

}  // namespace vandrel
