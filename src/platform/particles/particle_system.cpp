/*
 * Runs the life of particles from birth to removal. Once a frame OnAfterFrame measures the
 * emitter's velocity and calls Advance, which moves the old particles, drops the expired ones and
 * lets EmitDue add new ones through Spawn. `playing_` and `round_time_` govern emission only, so
 * particles already born go on after a stop. Disabling the system removes them at once.
 */
#include "platform/particles/particle_system.h"

#include "platform/render/graphics.h"

namespace vandrel {
namespace {

/// After whatever moves emitters late in the frame.
constexpr int kLateOrder = 1000;
// Prewarming cuts the longest lifetime into this many steps: 3 s are played in steps of 0.1 s.
constexpr int kPrewarmSteps = 30;

/// An emitter that seems to go faster than this, in m/s, was put somewhere else.
constexpr float kFastestEmitter = 400;

/// Gives each system its own stream of numbers, the same in every run.
struct ParticleSeeds : System {
  Random Next{0x5eed};
};

struct Launch {
  Vec3 Position = kZero;
  Vec3 Direction = kForward;
};

Launch FromMesh(const Mesh& mesh, float scale, Random& random) {
  const int first = 3 * random.Below(static_cast<int>(mesh.TriangleCount()));
  const Vertex& a = mesh.Vertices[mesh.Indices[first]];
  const Vec3 b = mesh.Vertices[mesh.Indices[first + 1]].Position;
  const Vec3 c = mesh.Vertices[mesh.Indices[first + 2]].Position;
  // A point on the edge opposite `a`, then a point on the line to it. The square root spreads
  // births evenly over the triangle; without it half of them would crowd into the quarter of the
  // area nearest `a`.
  const Vec3 on_edge = Lerp(b, c, random.Value());
  return {Lerp(a.Position, on_edge, std::sqrt(random.Value())) * scale, a.Normal};
}

Launch DrawLaunch(const EmitterShape& shape, Random& random) {
  const float angle = Radians(shape.Angle);
  switch (shape.Form) {
    case EmitterShape::Kind::Cone: {
      const Vec2 spot = random.InCircle();
      // The lean grows with the distance from the middle: at 15 degrees, a spot halfway out leans
      // 7.5. The spot is drawn even for a radius of 0, so a point source still sprays a cone.
      const float lean = angle * Length(spot);
      return {{spot * shape.Radius, 0}, {Normalized(spot) * std::sin(lean), std::cos(lean)}};
    }
    case EmitterShape::Kind::Sphere: {
      const Vec3 spot = random.InSphere();
      return {spot * shape.Radius, Normalized(spot)};
    }
    case EmitterShape::Kind::Ring: {
      const Vec3 outwards = HeadingDirection(random.Between(0, 360));
      return {outwards * shape.Radius, outwards * std::cos(angle) + kUp * std::sin(angle)};
    }
    case EmitterShape::Kind::Box:
      return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.BoxSize};
    case EmitterShape::Kind::Mesh:
      if (shape.Source && shape.Source->TriangleCount() > 0) {
        return FromMesh(*shape.Source, shape.MeshScale, random);
      }
  }
  // A mesh shape without triangles ends here too, and emits from the origin along +z.
  return {};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : ParticleSettings(std::move(settings)), random_(Runtime::Get<ParticleSeeds>().Next.Bits()) {
  SetOrder(kLateOrder);
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) system->playing_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (!Graphics::Get().Draws()) return;
  for (int i = 0; i < count; ++i) Spawn(0);
}

void ParticleSystem::Begin() {
  if (std::exchange(playing_, true)) return;
  round_time_ = 0;
  // Only noted here; OnAfterFrame does the work once it knows where the emitter is.
  needs_prewarm_ = Prewarm;
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  playing_ = false;
  particles_.clear();
  // Otherwise a move made while disabled would count as velocity on the next frame.
  last_position_.reset();
}

void ParticleSystem::OnAfterFrame() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  if (!playing_ && particles_.empty()) return last_position_.reset();

  const Vec3 position = Owner().Position();
  velocity_ = (position - last_position_.value_or(position)) / seconds;
  if (Length(velocity_) > kFastestEmitter) velocity_ = kZero;
  last_position_ = position;

  if (std::exchange(needs_prewarm_, false) && Looping) {
    for (int i = 0; i < kPrewarmSteps; ++i) Advance(StartLifetime.Max / kPrewarmSteps);
  }
  Advance(seconds);
}

// Old particles move before new ones are born, because Spawn has already moved those by their own
// age. The round's clock runs on even while emission is switched off.
void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : particles_) Move(particle, seconds);
  std::erase_if(particles_, [](const Particle& each) { return each.Age >= each.Lifetime; });
  if (!playing_) return;

  if (EmissionEnabled && Graphics::Get().Draws()) EmitDue(seconds);
  round_time_ += seconds;
  if (round_time_ < Duration) return;
  round_time_ = 0;
  playing_ = Looping;
}

void ParticleSystem::EmitDue(float seconds) {
  for (const ParticleBurst& burst : Bursts) {
    // The end is left out, so a burst that falls on the border of two frames fires only in the
    // second.
    if (burst.Time >= round_time_ && burst.Time < round_time_ + seconds) Emit(burst.Count);
  }
  // Births are spread over the frame, or a fast emitter would leave a row of clumps.
  const float rate = std::max(EmissionRate.Draw(random_), 0.0f);
  // At 100 a second, a frame of 0.02 s on top of 0.5 owed makes 2.5: births 0.015 s and 0.005 s
  // ago, with 0.5 carried over. At a rate of 0 the debt stays below 1, so the division is never
  // reached.
  for (owed_ += rate * seconds; owed_ >= 1; --owed_) Spawn((owed_ - 1) / rate);
}

void ParticleSystem::Spawn(float age) {
  if (std::ssize(particles_) >= MaxParticles) return;
  const Launch launch = DrawLaunch(Shape, random_);
  Particle particle{.Position = launch.Position * Owner().Scale(),
                    .Velocity = launch.Direction * StartSpeed.Draw(random_),
                    .Tint = StartColor.Draw(random_),
                    .Size = StartSize.Draw(random_),
                    .Rotation = StartRotation.Draw(random_),
                    .Spin = Spin.Draw(random_),
                    .Age = 0,
                    .Lifetime = StartLifetime.Draw(random_)};
  if (InWorldSpace) {
    // Steps back to where the emitter was at the moment of birth.
    particle.Position = Owner().WorldPose().Point(particle.Position) - velocity_ * age;
    particle.Velocity = Owner().DirectionToWorld(particle.Velocity) + velocity_ * InheritedVelocity;
  }
  Move(particle, age);
  if (particle.Age < particle.Lifetime) particles_.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.Velocity +=
      (InWorldSpace ? Acceleration : Owner().DirectionToLocal(Acceleration)) * seconds;
  // Dividing, unlike subtracting a share, cannot reverse the motion however long the frame: a drag
  // of 2 over 0.1 s divides by 1.2.
  particle.Velocity /= 1 + Drag * seconds;
  particle.Position += particle.Velocity * seconds;
  particle.Rotation += particle.Spin * seconds;
  particle.Age += seconds;
}

}  // namespace vandrel
