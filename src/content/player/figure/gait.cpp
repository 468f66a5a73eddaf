#include "content/player/figure/gait.h"

#include "content/player/figure/posture.h"

namespace vandrel {

namespace {

using namespace skeleton;

/// The left foot is under the body a quarter of the way through, and the right at three quarters.
constexpr float kMidStance = 0.25f;

struct Stride {
  explicit Stride(float speed)
      : Vigour(Clamp01(speed / 1.4f)),
        Run(SmoothStep(1.5f, 4.5f, speed)),
        Seconds(Curve{{0, 1.05f}, {1.4f, 0.92f}, {2.8f, 0.74f}, {5.25f, 0.62f}}.Evaluate(speed)),
        Planted(Curve{{1.4f, 0.56f}, {2.8f, 0.37f}, {5.25f, 0.24f}}.Evaluate(speed)),
        Sweep(speed * Seconds * Planted) {}

  float Vigour;   ///< 0 standing, 1 from a full walk on
  float Run;      ///< 0 walking, 1 sprinting
  float Seconds;  ///< of the whole cycle
  float Planted;  ///< the share of it that each foot spends on the ground
  float Sweep;    ///< metres that the foot travels in that time
};

/// `t` runs from touching down to pushing off, for which the foot rolls up on its toes.
Posture::Leg PlantedLeg(const Stride& stride, float t) {
  const float roll = 42 * stride.Vigour * SmoothStep(0.55f, 1.1f, t);
  const Vec3 toes{kHipHalfWidth, 0, stride.Sweep * (0.4f - t) + kToeReach};
  return {toes + AngleAxis(roll, kRight) * Vec3(0, kAnkleHeight, -kToeReach), roll};
}

Posture::Leg LegAt(const Stride& stride, float phase) {
  const float since_touchdown = Repeat(phase - kMidStance + stride.Planted / 2, 1);
  if (since_touchdown < stride.Planted) return PlantedLeg(stride, since_touchdown / stride.Planted);

  const float t = InverseLerp(stride.Planted, 1, since_touchdown);
  const Posture::Leg from = PlantedLeg(stride, 1), to = PlantedLeg(stride, 0);
  Vec3 ankle = Lerp(from.Ankle, to.Ankle, SmoothStep(0, 1, t));
  ankle.y += Lerp(0.07f * stride.Vigour, 0.34f, stride.Run) * std::sin(kPi * std::pow(t, 0.75f));
  ankle.z -= 0.2f * stride.Run * std::sin(2 * kPi * t);  // the heel kicks up, then the knee drives
  return {ankle, Lerp(from.ToesDown, 0, t) + 45 * stride.Run * std::sin(kPi * t) * (1 - t)};
}

Posture PostureAt(const Stride& stride, float phase) {
  const float lead = std::cos(2 * kPi * phase);  // 1 with the left foot ahead
  const float over_foot = 1 - lead * lead;
  const float lean = 2 * stride.Vigour + 11 * stride.Run;

  // A walker vaults over the planted leg, and a runner sinks into it.
  const float walk_dip = 0.01f + stride.Vigour * Lerp(0.055f, 0.01f, over_foot);
  const float run_dip = Lerp(0.035f, 0.095f, over_foot);
  Posture posture{.Hips = kUp * (kHipHeight - Lerp(walk_dip, run_dip, Clamp01(2 * stride.Run))),
                  .HipsTurn = {lean / 2, 5 * stride.Vigour * lead, 0},
                  .ChestTurn = {lean / 2, -(10 * stride.Vigour + 8 * stride.Run) * lead, 0},
                  .HeadTurn = {-0.7f * lean, (5 * stride.Vigour + 7 * stride.Run) * lead, 0},
                  .Legs = {LegAt(stride, phase), LegAt(stride, phase + 0.5f)}};
  for (size_t i = 0; i < kSides.size(); ++i) {
    const float swing = kSides[i] * lead;
    posture.Arms[i] = {
        .Forward = Lerp(24 * stride.Vigour, 48, stride.Run) * swing - 6 * stride.Run,
        .Outward = 11 + 3 * stride.Run,
        .Elbow = Lerp(18, 85, Clamp01(1.6f * stride.Run)) + 10 * stride.Vigour * swing};
  }
  return posture;
}

}  // namespace

AnimationClip Gait(float speed) {
  const Stride stride(speed);
  AnimationClip clip =
      Record(stride.Seconds, true, [&](float phase) { return PostureAt(stride, phase); });

  NamedCurve& footfalls = clip.Curves.emplace_back(NamedCurve{"FootstepCurve"});
  for (float phase = 0; phase <= 1; phase += 0.125f) {
    const float since_touchdown = phase - kMidStance + stride.Planted / 2;
    footfalls.Keys.push_back({phase * stride.Seconds, std::sin(2 * kPi * since_touchdown)});
  }
  return clip;
}

}  // namespace vandrel
