/*
 * Lets emitters run for simulated time and checks how many particles live and where they are
 * drawn. Emitter puts a system in front of the camera, and the black background lets a test find a
 * particle by brightness. The last test uses a plain scene without drawing, where systems keep
 * their timing but hold no particles.
 */
#include "platform/particles.h"

#include "support/drawing_test.h"

namespace vandrel {
namespace {

class Particles : public DrawingTest {
 protected:
  Particles() { camera_->Background = kBlack; }

  static ParticleSystem& Emitter(ParticleSettings settings) {
    Object& object = Make("Emitter");
    object.SetPosition({0, 0, 10});
    return object.Add<ParticleSystem>(std::move(settings));
  }
};

TEST_F(Particles, TheRateHoldsAtAnyFrameRateAndStoppingLetsThemLiveOn) {
  for (const float frames_per_second : {20.0f, 50.0f, 144.0f}) {
    // After one second 30 are alive. At 2.5 s those born in the first half second have outlived
    // their 2 s, which leaves 15.
    ParticleSystem& system = Emitter({.EmissionRate = 30, .StartLifetime = 2});
    RunFor(1, frames_per_second);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    system.Stop();
    RunFor(1.5f, frames_per_second);
    EXPECT_NEAR(system.ParticleCount(), 15, 2);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0u);
  }
}

TEST_F(Particles, ABurstComesOnceForEachActivation) {
  // A lifetime of 9 s outlasts both rounds, so a count of 12 and not 24 shows that deactivating
  // removes the old particles and activating plays the burst again.
  ParticleSystem& system = Emitter({.Duration = 0.5f,
                                    .Looping = false,
                                    .EmissionRate = 0,
                                    .Bursts = {{0, 12}},
                                    .StartLifetime = 9});
  for (int round = 0; round < 2; ++round) {
    RunFor(2);
    EXPECT_EQ(system.ParticleCount(), 12u);
    system.Owner().SetActive(false);
    system.Owner().SetActive(true);
  }
}

TEST_F(Particles, WorldParticlesStayBehindAndLocalOnesComeAlong) {
  for (const bool in_world : {true, false}) {
    // Without speed or fading, a bright spot tells exactly where the particle is after its owner
    // has moved from x = 0 to x = 5.
    ParticleSystem& system = Emitter({.EmissionRate = 0,
                                      .StartSpeed = 0,
                                      .StartSize = 2,
                                      .InWorldSpace = in_world,
                                      .AlphaOverLife = {{0, 1}}});
    system.Emit(1);
    system.Owner().SetPosition({5, 0, 10});
    RunFrames(1);
    EXPECT_EQ(Brightness(ColorAt({0, 0, 10})) > 0.5f, in_world);
    EXPECT_EQ(Brightness(ColorAt({5, 0, 10})) > 0.5f, !in_world);
    // A leftover particle would light up the places that the next round expects to be dark.
    system.Owner().DestroyNow();
  }
}

using UndrawnParticles = SceneTest;

TEST_F(UndrawnParticles, PlayAndEndAsUsualButNoneIsBorn) {
  Object& root = Make("Splash");
  auto& splash = root.Add<ParticleSystem>(ParticleSettings{.Duration = 1, .Looping = false});
  auto& spray = root.AddChild("Spray").Add<ParticleSystem>(ParticleSettings{.PlayOnEnable = false});
  EXPECT_FALSE(spray.IsPlaying());
  // Playing the parent also starts the child, which would not have started by itself. The parent
  // ends after its Duration of 1 s, between the checks at 0.9 s and 1.1 s.
  splash.Play();
  RunFor(0.9f);
  EXPECT_TRUE(splash.IsPlaying());
  EXPECT_EQ(splash.ParticleCount(), 0u);
  RunFor(0.2f);
  EXPECT_FALSE(splash.IsPlaying());
  EXPECT_TRUE(spray.IsPlaying());
}

}  // namespace
}  // namespace vandrel
