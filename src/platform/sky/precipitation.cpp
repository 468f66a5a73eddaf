/*
 * Draws rain and snow as sprites around the camera, without storing any drop. OnAfterFrame smooths
 * the camera's velocity, with which SubmitFall slants and stretches the streaks. Submit opens one
 * batch of quads and adds both falls to it. Positions follow from a fixed random seed, the game
 * time and the eye.
 */
#include "platform/sky/precipitation.h"

#include "platform/render/draw_queue.h"

namespace vandrel {

struct Precipitation::Fall {
  int Count;
  float BoxSize;  ///< metres
  Vec3 Velocity;
  float Sway;      ///< metres to either side
  float Radius;    ///< metres
  float Exposure;  ///< seconds of its motion past the camera that a streak shows
  Color Tint;
};

namespace {

constexpr float kLongestStreak = 2.2f;

/// A camera that seems to go faster than this, in m/s, has cut to somewhere else.
constexpr float kFastestCamera = 300;

constexpr char kDropSource[] = R"(
vec4 Shade() {
  vec2 offset = vUv * 2.0 - 1.0;
  vec3 light = uSkyLight.rgb * 1.15 + uSunlight.rgb + 0.08;
  return vec4(vTint.rgb * light, vTint.a * clamp(1.5 - 1.5 * dot(offset, offset), 0.0, 1.0));
})";

}  // namespace

Precipitation::Precipitation()
    : surface_{.Blending = Blend::Alpha,
               .Lit = false,
               .TwoSided = true,
               .Custom = std::make_shared<Effect>(Effect{kDropSource})} {}

void Precipitation::OnAfterFrame() {
  const Camera* camera = Camera::Main();
  if (!camera || Time::Delta() <= 0) return;
  const Vec3 eye = camera->Owner().Position();
  const Vec3 velocity = (eye - last_eye_.value_or(eye)) / Time::Delta();
  // At 0.02 s a frame, a jump of over 6 m is a cut. The old velocity stays, but last_eye_ still
  // moves, so the next frame measures from the new place.
  if (Length(velocity) < kFastestCamera) {
    eye_velocity_ = Lerp(eye_velocity_, velocity, Time::Delta() * 8);
  }
  last_eye_ = eye;
}

void Precipitation::Submit(DrawQueue& queue) {
  static constexpr Fall kRain{.Count = 5000,
                              .BoxSize = 36,
                              .Velocity = {2.5f, -15, 1},
                              .Sway = 0,
                              .Radius = 0.008f,
                              .Exposure = 0.05f,
                              .Tint = {0.92f, 0.96f, 1, 0.7f}};
  static constexpr Fall kSnow{.Count = 7000,
                              .BoxSize = 36,
                              .Velocity = {0.7f, -1.7f, 0.3f},
                              .Sway = 0.45f,
                              .Radius = 0.036f,
                              .Exposure = 0.008f,
                              .Tint = kWhite};
  const View& view = queue.Sight();
  if (view.Optics.Background || !view.Reaches({view.Eye, view.Eye}, Owner().Layer())) return;
  queue.BeginQuads(surface_, {view.Eye, view.Eye});
  SubmitFall(queue, kRain, Rain);
  SubmitFall(queue, kSnow, Snow);
}

void Precipitation::SubmitFall(DrawQueue& queue, const Fall& fall, float strength) const {
  const View& view = queue.Sight();
  const double time = Time::Now();
  // In box widths, of which the fraction alone matters. Doubles keep it fine: after an hour rain
  // has fallen 54000 m, where a float moves in steps of 4 mm. Subtracting the eye keeps the drops
  // in place as the camera moves.
  const Vec3 shift =
      glm::fract((glm::dvec3(fall.Velocity) * time - glm::dvec3(view.Eye)) / double{fall.BoxSize});
  // For rain and a still camera, 15.2 m/s times 0.05 s gives 0.76 m.
  const Vec3 streak = ClampLength((fall.Velocity - eye_velocity_) * fall.Exposure, kLongestStreak);

  // The same seed gives the same homes in each frame, and a lower strength keeps the first of
  // them, so drops do not jump about as it changes.
  Random random(fall.Count);
  for (int left = static_cast<int>(static_cast<float>(fall.Count) * strength); left > 0; --left) {
    const Vec3 home{random.Value(), random.Value(), random.Value()};
    Vec3 offset = (glm::fract(home + shift) - 0.5f) * fall.BoxSize;
    const float distance = Length(offset);
    if (Dot(offset, view.Forward) < distance * 0.4f || distance > fall.BoxSize / 2) continue;
    if (fall.Sway > 0) {
      const double phase = time * (0.8 + home.x) + home.z * 100;
      offset += Vec3(std::sin(phase), 0, std::cos(phase * 0.7)) * fall.Sway;
    }

    // Thinner than a pixel it would flicker, so it turns fainter instead.
    const float radius = std::max(fall.Radius, view.PixelSizeAt(distance) * 0.8f);
    Color tint = fall.Tint;
    // Where a pixel spans 0.02 m, a rain drop of 0.008 m is drawn at 0.016 m with half the alpha.
    // Drops also fade in from 1 to 2.5 m and out from 12 to 18 m, which hides the edge of the box.
    tint.A *= fall.Radius / radius * InverseLerp(1, 2.5f, distance) *
              InverseLerp(fall.BoxSize / 2, fall.BoxSize / 3, distance);
    const Vec3 across = Normalized(Cross(streak, offset)) * radius;
    const Vec3 along = Normalized(Cross(offset, across)) * radius + streak / 2.0f;
    queue.AddSprite(view.Eye + offset, across, along, kUp, tint);
  }
}

}  // namespace vandrel
