#include "playtest/seen_motion.h"

#include "platform/scene/time.h"
#include "playtest/pilot_hands.h"

namespace vandrel {
namespace {

constexpr double kSpan = 0.1;       ///< seconds of looks compared
constexpr double kForgotten = 0.3;  ///< seconds without a look after which it starts afresh

/// The change from an earlier look to a later one: angles the short way round.
float Change(float earlier, float later) { return DeltaAngle(earlier, later); }
Vec3 Change(Vec3 earlier, Vec3 later) { return later - earlier; }

/// `a * p / q + b * r / s`, worked in double.
float Weighed(float a, double p, double q, float b, double r, double s) {
  const double x = a, y = b;
  return static_cast<float>(x * p / q + y * r / s);
}
Vec3 Weighed(Vec3 a, double p, double q, Vec3 b, double r, double s) {
  return {Weighed(a.x, p, q, b.x, r, s), Weighed(a.y, p, q, b.y, r, s),
          Weighed(a.z, p, q, b.z, r, s)};
}

}  // namespace

template <typename Value>
Value Seen<Value>::Look(Value seen) {
  const double now = Time::Now();
  if (!looks_.empty() && (now < looks_.back().first || now - looks_.back().first > kForgotten)) {
    looks_.clear();
  }
  if (looks_.empty() || now > looks_.back().first) looks_.emplace_back(now, seen);
  while (looks_.size() > 2 && now - looks_[1].first >= kSpan) looks_.pop_front();
  const auto [then, first] = looks_.front();
  if (looks_.size() < 3) {
    if (now <= then) return Value{};
    return Change(first, seen) / static_cast<float>(now - then);
  }
  // The rate now, from how it changed over the looks and how that changed.
  const auto [middle, between] = looks_[looks_.size() / 2];
  const double t0 = now, t1 = middle, t2 = then;
  const Value y1 = -Change(between, seen), y2 = -Change(first, seen);
  return Weighed(y1, t0 - t2, (t1 - t0) * (t1 - t2), y2, t0 - t1, (t2 - t0) * (t2 - t1));
}

template class Seen<float>;
template class Seen<Vec3>;

Vec3 Motion(SeenMotion& seen, Vec3 position, Vec3 velocity) {
  return PlaysAtKeyboard() ? seen.Look(position) : velocity;
}

float Pace(SeenMotion& seen, Vec3 position, float speed) {
  return PlaysAtKeyboard() ? Length(seen.Look(position)) : speed;
}

}  // namespace vandrel
