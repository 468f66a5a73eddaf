/*
 * Turns whole-body postures into the keyframes of an animation clip. Record asks a callback for a
 * posture at evenly spaced moments, JointAngles converts each into named joint rotations, and
 * SolveLeg finds the leg's angles from where the ankle should be. Lerp blends postures before that
 * conversion, so a blended ankle is still a target that the leg is solved for.
 */
#include "content/player/figure/posture.h"

namespace vandrel {

namespace {

using namespace skeleton;

constexpr int kSamples = 32;

/// Degrees by which a limb that points along `direction` has swung back from hanging straight.
float SwingOf(Vec3 direction) { return Degrees(std::atan2(-direction.z, -direction.y)); }

struct LegAngles {
  Vec3 Thigh, Shin, Foot;
};

// Two-bone inverse kinematics. The knee follows from the distance by the law of cosines, then the
// thigh is swung until the bent leg points at the ankle. With the ankle 0.58 m straight below the
// hip joint the cosine is 0, so the knee bends 90 degrees, the thigh swings 43.6 forward and the
// foot tips -46.4, which leaves the sole level.
LegAngles SolveLeg(const Posture& posture, const Posture::Leg& leg, float side) {
  const Vec3 ankle = leg.Ankle * Vec3(side, 1, 1);
  // Undoes the hips' place and turn, so that the rest is solved as if the pelvis stood upright at
  // the origin.
  const Vec3 from_hip = Inverse(FromEuler(posture.HipsTurn)) * (ankle - posture.Hips) -
                        kRight * (side * kHipHalfWidth);
  const Vec3 reach = ClampLength(from_hip, kThigh + kShin);
  // Rounding at full stretch, or an ankle too near the hip, can push the cosine past 1 or -1,
  // where acos gives NaN.
  const float knee = std::acos(
      Clamp((Dot(reach, reach) - kThigh * kThigh - kShin * kShin) / (2 * kThigh * kShin), -1, 1));
  const float drop = kThigh + kShin * std::cos(knee);
  const float spread = std::asin(Clamp(reach.x / drop, -1, 1));
  const float swing =
      SwingOf(reach) - SwingOf({0, -drop * std::cos(spread), -kShin * std::sin(knee)});
  // Takes away the turns the foot inherits from hips, thigh and knee, so that ToesDown is measured
  // against the ground.
  const float foot = leg.ToesDown - posture.HipsTurn.x - swing - Degrees(knee);
  return {{swing, 0, Degrees(spread)},
          kRight * Degrees(knee),
          {Clamp(foot, -50, 55), 0, -Degrees(spread)}};
}

// The order must be the same at each call, with the hips first: Record matches joints by index and
// gives the front one the position.
std::vector<std::pair<std::string, Vec3>> JointAngles(const Posture& posture) {
  std::vector<std::pair<std::string, Vec3>> angles{
      {"Hips", posture.HipsTurn}, {"Chest", posture.ChestTurn}, {"Head", posture.HeadTurn}};
  for (size_t i = 0; i < kSides.size(); ++i) {
    const float side = kSides[i];
    const LegAngles leg = SolveLeg(posture, posture.Legs[i], side);
    const Posture::Arm& arm = posture.Arms[i];
    angles.insert(angles.end(),
                  {{JointName("Thigh", side), leg.Thigh},
                   {JointName("Shin", side), leg.Shin},
                   {JointName("Foot", side), leg.Foot},
                   {JointName("Arm", side), {-arm.Forward, -side * arm.Inward, side * arm.Outward}},
                   {JointName("Forearm", side), -kRight * arm.Elbow}});
  }
  return angles;
}

}  // namespace

Posture Lerp(const Posture& from, const Posture& to, float t) {
  // The braces fill fields by position, so a new field in Posture, Leg or Arm must be blended here
  // too.
  Posture mix{Lerp(from.Hips, to.Hips, t), Lerp(from.HipsTurn, to.HipsTurn, t),
              Lerp(from.ChestTurn, to.ChestTurn, t), Lerp(from.HeadTurn, to.HeadTurn, t)};
  for (size_t i = 0; i < kSides.size(); ++i) {
    mix.Legs[i] = {Lerp(from.Legs[i].Ankle, to.Legs[i].Ankle, t),
                   Lerp(from.Legs[i].ToesDown, to.Legs[i].ToesDown, t)};
    const Posture::Arm &a = from.Arms[i], &b = to.Arms[i];
    mix.Arms[i] = {Lerp(a.Forward, b.Forward, t), Lerp(a.Outward, b.Outward, t),
                   Lerp(a.Elbow, b.Elbow, t), Lerp(a.Inward, b.Inward, t)};
  }
  return mix;
}

AnimationClip Record(float seconds, bool loop, const std::function<Posture(float)>& posture_at) {
  AnimationClip clip{.Length = seconds, .Loop = loop};
  // Runs to kSamples inclusive, which makes 33 keys and puts one on each end of the clip.
  for (int sample = 0; sample <= kSamples; ++sample) {
    const float share = static_cast<float>(sample) / kSamples;
    const Posture posture = posture_at(share);
    const auto angles = JointAngles(posture);
    clip.Joints.resize(angles.size());
    for (size_t i = 0; i < angles.size(); ++i) {
      clip.Joints[i].Name = angles[i].first;
      clip.Joints[i].Rotation.push_back({share * seconds, angles[i].second});
    }
    // Stored as an offset from the standing height of 0.9 m, so the default posture gives -0.004.
    clip.Joints.front().Position.push_back({share * seconds, posture.Hips - kUp * kHipHeight});
  }
  return clip;
}

}  // namespace vandrel
