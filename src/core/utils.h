#pragma once

#include <string>
#include <string_view>

#include "platform/scene.h"

namespace vandrel {

class AudioSource;
class Element;
class ParticleSystem;

/// Small helpers that every part of the game uses. The ground plane is x and z; angles are degrees.
class Utils {
 public:
  /// In [0, max).
  static int nbRandom(int max) { return GameRandom().Below(max); }
  /// A random direction ("sens"): 1 or -1.
  static int nbRandomSens() { return nbRandom(2) == 1 ? 1 : -1; }
  /// -1, 1 or 0.
  static int nbRandomSens3();
  /// `size` with a random sign on each axis, drawn in the order x, y, z.
  static Vec3 RandomSigns(Vec3 size);

  /// A developer's line, stamped with the game time.
  static void Log(std::string_view msg);

  /// Picks from a (low, medium, high) triple by the graphics quality.
  static float QualityToV3(Vec3 v);

  static Vec3 ProjectXZ(Vec3 v) { return {v.x, 0, v.z}; }
  static Vec3 V3ToV3ZeroY(Vec3 v) { return ProjectXZ(v); }
  static Vec2 V3ToV2(Vec3 v) { return {v.x, v.z}; }

  /// Manhattan distance on the ground plane: enough to rank places, and cheap.
  static float DistanceFast(Vec3 p, Vec3 q) { return DistanceFastXY(V3ToV2(p), V3ToV2(q)); }
  static float DistanceFastXY(Vec2 p, Vec2 q) { return std::abs(q.x - p.x) + std::abs(q.y - p.y); }

  static float ZeroSup(float t) { return t >= 0 ? t : 0; }

  /// Whether a surface with this normal is flat enough to stand on.
  static bool isHorizontale(Vec3 normal);

  /// Wraps once towards -180..180.
  static float Angle180(float angle);

  /// The step to add: the gap over `InverseSpeed`, or 0 once the gap is tiny.
  static float DividedFollowStep(float current, float target, float InverseSpeed);
  /// The same for angles, the shorter way round.
  static float DividedFollowAngleStep(float current, float target, float InverseSpeed);
  /// Follows on x and z; y stays.
  static Vec3 SmoothVector(Vec3 current, Vec3 target, float InverseSpeed);

  /// Closes the share `Speed` of the gap, by at most `maxDelta`.
  static float LerpFollowMaxStep(float current, float target, float Speed, float maxDelta);
  /// The same, but it first jumps to zero when the target lies on the other side of it.
  static float LerpFollowMaxStepFastSign(float current, float target, float Speed, float maxDelta);

  /// 1 on the target angle, falling to 0 at `offset` degrees from it.
  static float AngleTarget01(float current, float target, float offset);

  /// A place in a race: "1st", "2nd".
  static std::string NbToPos(int nb);
  /// "01h02m"
  static std::string FormatSecondsHM(float elapsed);
  /// "1 234 567"
  static std::string FormatSpaceNumber(int number);

  /// In window pixels.
  static Rect GetScreenCoordinates(const Element& uiElement);

  /// Fades to silence and stops, then gives the source its volume back.
  static Routine AudioFadeOut(Ref<AudioSource> audioSource, float FadeTime);
  /// `FadeTime` is for the whole way between 0 and `maxParticle` particles a second.
  static Routine ParticleFadeIn(Ref<ParticleSystem> particleSource, float FadeTime,
                                float maxParticle);
  static Routine ParticleFadeOut(Ref<ParticleSystem> particleSource, float FadeTime,
                                 float maxParticle);
};

}  // namespace vandrel
