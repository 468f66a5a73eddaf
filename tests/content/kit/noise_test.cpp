/*
 * Samples each kind of noise along slanting lines and checks what callers can rely on: range,
 * smoothness, seed and period. Both tests walk the same table of samplers; the solid kind joins
 * only the first, as the period is checked on flat noise alone.
 */
#include "content/kit/noise.h"

#include <functional>

#include <gtest/gtest.h>

namespace vandrel {
namespace {

struct Kind {
  const char* Name;
  // The lower end of the range; the upper end is 1 for every kind.
  float Least;
  std::function<float(const Noise&, Vec2)> Sample;
};

const Kind kFlatKinds[] = {
    {"value", -1, [](const Noise& noise, Vec2 at) { return noise.Value(at); }},
    {"gradient", -1, [](const Noise& noise, Vec2 at) { return noise.Gradient(at); }},
    {"fractal", -1, [](const Noise& noise, Vec2 at) { return noise.Fractal(at); }},
    {"ridged", 0, [](const Noise& noise, Vec2 at) { return noise.Ridged(at); }}};

TEST(NoiseTest, IsSmoothFillsItsRangeAndDependsOnTheSeed) {
  std::vector<Kind> kinds(std::begin(kFlatKinds), std::end(kFlatKinds));
  kinds.push_back({"solid", -1, [](const Noise& noise, Vec2 at) {
                     return noise.Gradient(Vec3(at, at.x - at.y));
                   }});
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.Name);
    // Low and high start at the opposite ends of the range, so the first samples replace them.
    float low = 1, high = -1, jump = 0, apart = 0;
    for (float t = -40; t < 40; t += 0.002f) {
      const Vec2 at(t, 0.37f * t);
      const float value = kind.Sample(Noise(1), at);
      low = std::min(low, value);
      high = std::max(high, value);
      jump = std::max(jump, std::abs(kind.Sample(Noise(1), at + 0.002f) - value));
      apart = std::max(apart, std::abs(kind.Sample(Noise(2), at) - value));
    }
    EXPECT_GE(low, kind.Least);
    EXPECT_LE(high, 1);
    // Asks for 40% of the range: a spread of 0.8 for kinds from -1, and 0.4 for ridged.
    EXPECT_GT(high - low, 0.4f * (1 - kind.Least));
    EXPECT_LT(jump, 0.04f);
    EXPECT_GT(apart, 0.4f);
  }
}

TEST(NoiseTest, RepeatsWithItsPeriod) {
  const Noise noise(3, 5);
  for (const Kind& kind : kFlatKinds) {
    for (float t = 0; t < 5; t += 0.13f) {
      const Vec2 at(t, 4.9f - t);
      // The shift is one period forward in x and two back in y, so negative coordinates must wrap
      // as well.
      EXPECT_NEAR(kind.Sample(noise, at), kind.Sample(noise, at + Vec2(5, -10)), 1e-4) << kind.Name;
    }
  }
}

}  // namespace
}  // namespace vandrel
