/*
 * Draws the living particles as quads without altering the simulated ones. Submit copies the list,
 * brings the copies into world space at their current size, culls them as one box, sorts them if
 * they blend, and hands each to SubmitParticle, which works out its tint and two half-axes.
 * Systems without a material of their own share one puff, painted on first use.
 */
#include "platform/particles/particle_system.h"
#include "platform/render/draw_queue.h"

namespace vandrel {
namespace {

// Multiplies up what each blob lets through and takes the opacity from the rest, so overlapping
// blobs thicken without passing 1. The farthest lobe sits 0.34 + 0.025 * 6 = 0.49 out and reaches
// 0.95, short of the border, so the clamped edge stays clear.
Picture PaintPuff() {
  constexpr int kSize = 64;
  constexpr int kLobes = 7;
  const auto blob = [](Vec2 offset, float radius) {
    return SmoothStep(radius, radius * 0.1f, Length(offset));
  };

  Picture picture(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f;
      float clear = 1 - 0.9f * blob(point, 0.85f);
      for (int lobe = 0; lobe < kLobes; ++lobe) {
        const Vec3 towards = HeadingDirection(lobe * 137.5f) * (0.34f + 0.025f * lobe);
        clear *= 1 - 0.5f * blob(point - Vec2(towards.x, towards.z), 0.46f);
      }
      picture.At(x, y) = kWhite.WithAlpha(1 - clear);
    }
  }
  return picture;
}

const Material& PuffSurface() {
  static const Material surface{
      .Pattern = ParticleSystem::Puff(), .Blending = Blend::Alpha, .TwoSided = true};
  return surface;
}

// `life` must lie in 0 to 1. With three stops, 0.75 gives 1.5, halfway from stop 1 to stop 2. At
// exactly 1 the index is already the last, hence the cap on its neighbour.
Color ColorAt(const std::vector<Color>& stops, float life) {
  if (stops.empty()) return kWhite;
  const float along = life * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<size_t>(along);
  return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], along - index);
}

}  // namespace

const SharedTexture& ParticleSystem::Puff() {
  static const SharedTexture puff =
      MakeTexture(PaintPuff(), TextureWrap::Clamp, TextureFilter::Linear);
  return puff;
}

void ParticleSystem::Submit(DrawQueue& queue) {
  if (particles_.empty()) return;
  const View& view = queue.Sight();

  std::vector<Particle> shown = particles_;
  Bounds bounds;
  for (Particle& particle : shown) {
    if (!InWorldSpace) {
      particle.Position = Owner().WorldPose().Point(particle.Position);
      particle.Velocity = Owner().DirectionToWorld(particle.Velocity);
    }
    // The lifetime is above 0 here, since Spawn keeps a particle only if its age is below it.
    particle.Size *= SizeOverLife.Evaluate(particle.Age / particle.Lifetime);
    bounds.Add({particle.Position - particle.Size, particle.Position + particle.Size});
  }
  if (!view.Reaches(bounds, Owner().Layer()) || !view.Sees(bounds)) return;

  const Material& surface = Surface ? *Surface : PuffSurface();
  if (surface.Blending == Blend::Alpha && Facing != ParticleFacing::Flat) {
    // Blended quads must go from far to near. A stable sort keeps equally distant ones in birth
    // order, so they do not swap between frames.
    std::stable_sort(shown.begin(), shown.end(), [&](const Particle& a, const Particle& b) {
      const Vec3 to_a = a.Position - view.Eye, to_b = b.Position - view.Eye;
      return Dot(to_a, to_a) > Dot(to_b, to_b);
    });
  }
  queue.BeginQuads(surface, bounds);
  for (const Particle& particle : shown) SubmitParticle(queue, particle);
}

void ParticleSystem::SubmitParticle(DrawQueue& queue, const Particle& particle) const {
  const View& view = queue.Sight();
  const float life = particle.Age / particle.Lifetime;
  const float radius = particle.Size / 2;
  const Vec3 from_eye = particle.Position - view.Eye;

  Color tint = particle.Tint * ColorAt(ColorOverLife, life);
  tint.A *= AlphaOverLife.Evaluate(life);
  // One that is about to swallow the camera would blind the player and fill the screen many times.
  if (Facing != ParticleFacing::Flat)
    tint.A *= InverseLerp(radius, radius * 2.5f, Length(from_eye));
  if (tint.A < 0.01f) return;

  // A puff has a side towards the sun however low that stands.
  Vec3 normal = kUp + queue.Lighting().ToSun * 0.6f;
  Vec3 right = view.Right, up = view.Up;
  if (Facing == ParticleFacing::Stretched) {
    // The second cross product gives the motion as seen from the eye. These are half-extents: 20
    // m/s at 0.05 s adds 0.5 m at each end. A particle that is still, or flies along the line of
    // sight, has no such axis and gets a camera-facing quad instead.
    const Vec3 across = Normalized(Cross(particle.Velocity, from_eye));
    if (across != kZero) {
      const Vec3 along =
          Normalized(Cross(from_eye, across)) * radius + particle.Velocity * (StretchSeconds / 2);
      return queue.AddSprite(particle.Position, across * radius, along, normal, tint);
    }
  } else if (Facing == ParticleFacing::Upright) {
    const Quat facing = LookRotation(from_eye);
    right = facing * kRight;
    up = facing * kUp;
  } else if (Facing == ParticleFacing::Flat) {
    right = kRight;
    up = kForward;
    normal = kUp;
  }
  const float cosine = std::cos(Radians(particle.Rotation)) * radius;
  const float sine = std::sin(Radians(particle.Rotation)) * radius;
  queue.AddSprite(particle.Position, right * cosine + up * sine, up * cosine - right * sine, normal,
                  tint);
}

}  // namespace vandrel
