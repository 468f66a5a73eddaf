#pragma once

#include <optional>
#include <vector>

#include "platform/particles/particle_settings.h"
#include "platform/render/drawable.h"

namespace vandrel {

/// Emits, moves and draws particles, on game time. They are only for the eye: with the null back
/// end none is born, but the system still plays and stops as it would.
///
/// Play, Stop and Clear also reach the systems on the objects below this one.
class ParticleSystem : public Drawable, public ParticleSettings {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  /// A soft, white, slightly billowy disc.
  static const SharedTexture& Puff();

  /// Starts a round of emission, unless it is playing already.
  void Play();
  /// Ends the emission; the particles live out their lives.
  void Stop();
  /// Removes the particles.
  void Clear();

  /// From Play until Stop, or until the end of the round if it does not loop.
  bool IsPlaying() const { return playing_; }

  /// That many at once, playing or not.
  void Emit(int count);

  size_t ParticleCount() const { return particles_.size(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;
  void Submit(DrawQueue& queue) override;

 private:
  struct Particle {
    Vec3 Position;  ///< in the world, or in the emitter's unscaled space
    Vec3 Velocity;
    Color Tint;
    float Size;
    float Rotation;
    float Spin;
    float Age;
    float Lifetime;
  };

  void Begin();
  void Advance(float seconds);
  void EmitDue(float seconds);
  /// `age` is how long ago, within this frame, it was born.
  void Spawn(float age);
  void Move(Particle& particle, float seconds) const;
  void SubmitParticle(DrawQueue& queue, const Particle& particle) const;

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  bool needs_prewarm_ = false;
  float round_time_ = 0;
  float owed_ = 0;  ///< the fraction of a particle that the rate has earned so far
  std::optional<Vec3> last_position_;
  Vec3 velocity_ = kZero;  ///< the emitter's
};

}  // namespace vandrel
