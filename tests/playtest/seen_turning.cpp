#include "playtest/seen_turning.h"

#include "platform/math.h"
#include "platform/scene/time.h"

namespace vandrel {
namespace {

constexpr double kSpan = 0.1;       ///< seconds of looks compared
constexpr double kForgotten = 0.3;  ///< seconds without a look after which it starts afresh

}  // namespace

float SeenTurning::Look(float degrees) {
  const double now = Time::Now();
  if (!looks_.empty() && (now < looks_.back().first || now - looks_.back().first > kForgotten)) {
    looks_.clear();
  }
  if (looks_.empty() || now > looks_.back().first) looks_.emplace_back(now, degrees);
  while (looks_.size() > 2 && now - looks_[1].first >= kSpan) looks_.pop_front();
  const auto [then, seen] = looks_.front();
  if (looks_.size() < 3)
    return now > then ? DeltaAngle(seen, degrees) / static_cast<float>(now - then) : 0;
  // The turning now, from how it turned over the looks and how that changed.
  const auto [middle, between] = looks_[looks_.size() / 2];
  const double t0 = now, t1 = middle, t2 = then;
  const double y1 = -DeltaAngle(between, degrees), y2 = -DeltaAngle(seen, degrees);
  return static_cast<float>(y1 * (t0 - t2) / ((t1 - t0) * (t1 - t2)) +
                            y2 * (t0 - t1) / ((t2 - t0) * (t2 - t1)));
}

}  // namespace vandrel
