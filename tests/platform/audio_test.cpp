/*
 * Checks audio sources twice over: by their reported play time and state, and by the sound that is
 * mixed. AudioTest supplies a generated hum and counts in renders_ how often its samples are made.
 * MixTest sends the output into mix_ through a loopback, so that tests can measure peaks and jumps
 * in what a player would hear. The mix grows only as frames run, so a change has to be followed by
 * frames before it is measured.
 */
#include "platform/audio.h"

#include <cstdlib>

#include "support/scene_test.h"

namespace vandrel {
namespace {

class AudioTest : public SceneTest {
 protected:
  /// One second of a hum that loops cleanly.
  AudioClip Hum() {
    // The clip states its length of one second up front, so play time can be followed without
    // calling the function. The function uses the fixture, which must outlive the clip.
    return {1, [this] {
              ++renders_;
              std::vector<float> samples;
              samples.reserve(AudioClip::kSampleRate);
              for (int i = 0; i < AudioClip::kSampleRate; ++i) {
                // 105 whole waves fit into the second, so the last sample leads smoothly into the
                // first.
                samples.push_back(0.9f * std::sin(2 * kPi * 105 * i / AudioClip::kSampleRate));
              }
              return samples;
            }};
  }

  AudioSource& MakeSource(bool loop = false) {
    auto& source = Make("Source").Add<AudioSource>();
    source.Clip = Hum();
    source.Loop = loop;
    return source;
  }

  int renders_ = 0;
};

TEST_F(AudioTest, TimeFollowsTheRealClockAndPitchWithoutMakingSamples) {
  AudioSource& source = MakeSource();
  Time::SetScale(0);
  source.Pitch = 2;
  source.Play();
  // The frame in which a sound starts does not count: 10 frames of 0.02 s at pitch 2 give 0.4.
  RunFrames(11);
  EXPECT_NEAR(source.PlayTime(), 0.4, 1e-4);

  source.Pause();
  RunFor(3);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  // 0.4 plus 0.28 s at double pitch is at most 0.96, just short of the end. The next 0.06 s passes
  // it.
  RunFor(0.28f);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.06f);
  EXPECT_FALSE(source.IsPlaying());

  source.Loop = true;
  source.SetPlayTime(0.9f);
  source.PlayDelayed(0.99f);
  // One frame starts the wait, 50 cover the 0.99 s, which pitch does not shorten, and 10 at double
  // pitch add 0.4. From 0.9 that wraps round to 0.3.
  RunFrames(1 + 50 + 10);
  EXPECT_NEAR(source.PlayTime(), 0.3, 1e-4);
  EXPECT_EQ(renders_, 0);
}

TEST_F(AudioTest, ASourceSoundsOnlyWhileItsObjectIsActive) {
  AudioSource& source = MakeSource(true);
  source.PlayOnWake = true;
  source.PlayOneShot(Hum());
  source.Owner().SetActive(false);
  // Play on an inactive object is not what starts the sound later; PlayOnWake does that when the
  // object is switched on.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.Owner().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  // The frames run on after a source has gone in the middle of its sound, which must do no harm.
  source.Owner().Destroy();
  RunFrames(2);
}

TEST_F(AudioTest, TheListenersPauseHoldsSoundsButSavesUpNoNewOnes) {
  AudioSource &held = MakeSource(), &click = MakeSource(true), &late = MakeSource();
  click.IgnoreListenerPause = true;
  held.Play();
  click.Play();
  RunFrames(11);
  AudioListener::SetPaused(true);
  late.Play();
  // The click plays on through the pause: 0.2 + 1.5 = 1.7, which wraps to 0.7 in a clip of one
  // second.
  RunFor(1.5f);
  EXPECT_NEAR(held.PlayTime(), 0.2, 1e-4);
  EXPECT_NEAR(click.PlayTime(), 0.7, 1e-4);
  EXPECT_FALSE(late.IsPlaying());
}

TEST_F(AudioTest, WithNoSoundDeviceTheGamePlaysOn) {
  // OpenAL Soft reads this variable when it starts, so it has to be set before the speakers are
  // opened.
  setenv("ALSOFT_DRIVERS", "none", 1);
  Runtime::Install<AudioSystem>(OpenSpeakers());
  AudioSource& source = MakeSource();
  source.Play();
  RunFrames(11);
  EXPECT_NEAR(source.PlayTime(), 0.2, 1e-4);
}

class MixTest : public AudioTest {
 protected:
  MixTest() { Runtime::Install<AudioSystem>(OpenLoopback(mix_)); }

  /// The left and right peaks, once a change has settled.
  Vec2 Listen() {
    RunFor(0.1f);
    const std::size_t from = mix_.size();
    RunFor(0.1f);
    return Peaks(from);
  }

  Vec2 Peaks(std::size_t from) const {
    Vec2 peaks(0);
    for (std::size_t i = from; i < mix_.size(); ++i) {
      // Samples alternate left and right, so an even index is left and an odd one right.
      peaks[i % 2] = std::max(peaks[i % 2], std::abs(mix_[i]));
    }
    return peaks;
  }

  float LargestJump() const {
    float jump = 0;
    for (std::size_t i = 2; i < mix_.size(); ++i) {
      // Two samples back is the previous one on the same side; the neighbour belongs to the other
      // side.
      jump = std::max(jump, std::abs(mix_[i] - mix_[i - 2]));
    }
    return jump;
  }

  std::vector<float> mix_;
};

TEST_F(MixTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
  // Turned 90 degrees, the listener faces +x and has -z on its right, so the right peak, y, is the
  // louder.
  Make("Camera").Add<AudioListener>().Owner().SetEuler({0, 90, 0});
  AudioSource& source = MakeSource(true);
  source.SpatialBlend = 1;
  source.Owner().SetPosition({0, 0, -600});
  source.Play();
  // At 600 away the source is silent, and its samples are not even made.
  EXPECT_EQ(Listen().y, 0);
  EXPECT_EQ(renders_, 0);

  source.Owner().SetPosition({0, 0, -10});
  const Vec2 near = Listen();
  EXPECT_GT(near.y, 0.3f);
  EXPECT_GT(near.y, 2 * near.x);
  source.Owner().SetPosition({0, 0, -40});
  // Four times the distance, from 10 to 40, leaves a quarter of the loudness.
  EXPECT_NEAR(Listen().y, near.y / 4, 0.01);

  source.SpatialBlend = 0;
  const Vec2 flat = Listen();
  EXPECT_GT(flat.x, 0.3f);
  EXPECT_NEAR(flat.x, flat.y, 0.01);
  AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(Listen().x, flat.x / 2, 0.01);
  AudioListener::SetPaused(true);
  EXPECT_LT(Listen().x, 1e-4);
  EXPECT_EQ(renders_, 1);
}

TEST_F(MixTest, NoChangeMakesAClick) {
  AudioSource& source = MakeSource(true);
  // The order matters: each change acts on the state left by the one before, and Destroy comes
  // last because the others use the source.
  const std::function<void()> changes[] = {[&] { source.Play(); },
                                           [&] { source.Volume = 0.1f; },
                                           [&] { source.Volume = 1; },
                                           [&] { source.Pitch = 1.37f; },
                                           [&] { source.SetPlayTime(0.907f); },
                                           [&] { source.Pause(); },
                                           [&] { source.Play(); },
                                           [&] { AudioListener::SetPaused(true); },
                                           [&] { AudioListener::SetPaused(false); },
                                           [&] { source.Play(); },
                                           [&] { source.Owner().Destroy(); }};
  for (const auto& change : changes) {
    change();
    RunFrames(13);
    // The whole mix so far is measured, so stopping at the first failure names the change that
    // caused it.
    ASSERT_LT(LargestJump(), 0.04f) << "change " << &change - changes;
  }
  // Silence would pass the checks above, so this makes sure that the hum was heard.
  EXPECT_GT(Peaks(0).x, 0.3f);
}

TEST_F(MixTest, AHundredSoundsAtOnceDoNotClip) {
  AudioSource& source = MakeSource();
  for (int i = 0; i < 100; ++i) source.PlayOneShot(source.Clip);
  RunFor(0.5f);
  EXPECT_GT(Peaks(0).x, 0.5f);
  EXPECT_LT(Peaks(0).x, 1.0001f);
  // A hundred equal hums add up to a peak of 90. Simply cut off at 1, they would stay above 0.999
  // for nearly half of the time; less than a twentieth is allowed.
  EXPECT_LT(std::ranges::count_if(mix_, [](float sample) { return sample > 0.999f; }),
            mix_.size() / 20)
      << "the crests are flat";
}

}  // namespace
}  // namespace vandrel
