/*
 * Plays small hand-made clips through an Animator and checks the poses, events, curves and root
 * motion that come out. The fixture builds a figure with a body and an arm. A test hands its graph
 * settings to Animate, sets floats, bools or triggers, lets frames run, and then reads the arm,
 * the figure or the names gathered in heard_. Expected values follow from the clip's keys and the
 * time run, so changing a key or a duration means working them out again.
 */
#include "platform/animation.h"

#include "platform/log.h"
#include "support/scene_test.h"

namespace vandrel {
namespace {

using testing::ElementsAre;

/// Holds the arm `x` along from where it was built.
AnimationClip Hold(float x, float length = 1, bool loop = true) {
  return {
      .Length = length, .Loop = loop, .Joints = {{.Name = "Arm", .Position = {{0, {x, 0, 0}}}}}};
}

class AnimationTest : public SceneTest {
 protected:
  Animator& Animate(const AnimationGraphSettings& settings) {
    auto& animator = figure_.Add<Animator>(AnimationGraph(settings));
    for (const char* name : {"start", "middle", "end"}) {
      // Each listener copies the pointer, which leads to a string literal and so stays valid after
      // Animate returns.
      animator.OnEvent(name).Subscribe(figure_, [this, name] { heard_.push_back(name); });
    }
    return animator;
  }

  float ArmX() const { return arm_.LocalPosition().x; }

  Object& figure_ = Make("Figure");
  // The arm starts raised by 1 and turned 90 degrees about y, so results show that a clip adds to
  // the built pose: a pitch of 40 must read (40, 90, 0).
  Object& arm_ = figure_.AddChild("Body").AddChild("Arm", {0, 1, 0}, FromEuler({0, 90, 0}));
  std::vector<std::string> heard_;
};

TEST_F(AnimationTest, GearTurnsBackFromWhereverItIs) {
  // The events stand out of time order here, yet are expected in the order in which the clip
  // passes them.
  const AnimationClip lower{.Length = 2,
                            .Joints = {{.Name = "Arm", .Rotation = {{0, kZero}, {2, {80, 0, 0}}}}},
                            .Events = {{2, "end"}, {0, "start"}, {0.5f, "middle"}}};
  Animator& gear = Animate({.States = {{.Name = "GearOn", .Clip = lower, .SpeedBy = "Speed"}}});
  const auto move = [&](float speed, float seconds) {
    gear.SetFloat("Speed", speed);
    // Playing from the current progress carries on from where the gear is, so a change of sign in
    // Speed turns it round midway instead of starting over.
    gear.Play("GearOn", gear.Progress());
    RunFor(seconds);
  };
  move(1, 1);
  EXPECT_THAT(arm_.LocalEuler(), IsNear(Vec3(40, 90, 0), 0.01f));
  // Three seconds back from 1 s would end at -2 s, but progress stops at 0. On the way the clip
  // passes 0.5 s and 0 again, hence the second "middle" and "start".
  move(-1, 3);
  EXPECT_EQ(gear.Progress(), 0);
  EXPECT_THAT(heard_, ElementsAre("start", "middle", "middle", "start"));
  heard_.clear();
  move(1, 5);
  EXPECT_THAT(arm_.LocalEuler(), IsNear(Vec3(80, 90, 0), 0.01f));
  EXPECT_THAT(arm_.LocalPosition(), IsNear(kUp, 0));
  EXPECT_THAT(heard_, ElementsAre("start", "middle", "end"));
}

TEST_F(AnimationTest, TriggersWaitToBeUsedAndInterruptedFadesNeverJump) {
  Animator& animator =
      Animate({.States = {{"Idle", Hold(0)}, {"Walk", Hold(1)}, {"Jump", Hold(-1, 0.5f, false)}},
               .Entry = "Idle",
               .Transitions = {{.From = "Walk", .To = "Jump", .Trigger = "Jump", .Fade = 0.4f},
                               {.From = "Jump", .To = "Idle", .AtEnd = true, .Fade = 0.4f},
                               {.From = "Idle",
                                .To = "Walk",
                                .When = [](auto& a) { return a.GetBool("Move"); },
                                .Fade = 0.4f}}});
  std::vector<std::string_view> states = {"Idle"};
  const auto watch = [&](int frames) {
    while (frames-- > 0) {
      const float before = ArmX();
      RunFrames(1);
      // At 0.02 s a frame, a fade of 0.4 s takes 20 frames. An even fade from 1 to -1 moves the
      // arm 0.1 a frame and one from 0 to 1 moves it 0.05, together 0.15.
      EXPECT_NEAR(ArmX(), before, 0.15f);  // two fades at once
      if (animator.State() != states.back()) states.push_back(animator.State());
    }
  };
  // No transition out of Idle uses this trigger, so it has to stay set until Walk is reached.
  animator.SetTrigger("Jump");
  watch(10);
  animator.SetBool("Move", true);
  // Move stays true, so after the jump ends in Idle the figure walks again. The trigger was used
  // up by the first jump, or a second "Jump" would follow.
  watch(100);
  EXPECT_THAT(states, ElementsAre("Idle", "Walk", "Jump", "Idle", "Walk"));
  EXPECT_EQ(ArmX(), 1);

  animator.SetTrigger("Jump");
  animator.ResetTrigger("Jump");
  watch(1);
  EXPECT_EQ(animator.State(), "Walk");
  // Switching the figure off and on starts the graph again at its Entry, seen here before another
  // frame can lead on to Walk.
  figure_.SetActive(false);
  figure_.SetActive(true);
  EXPECT_EQ(animator.State(), "Idle");
}

TEST_F(AnimationTest, ABlendMixesPoseAndPaceByItsFloat) {
  Animator& animator =
      Animate({.States = {{.Name = "Move",
                           .BlendBy = "Pace",
                           .Blend = {{0, Hold(0)}, {1, Hold(2, 3)}, {2, Hold(10)}}}},
               .Entry = "Move"});
  animator.SetFloat("Pace", 0.5f);
  // Halfway between clips of 1 s and 3 s the blend lasts 2 s, so one second is half of it.
  RunFor(1);
  EXPECT_NEAR(animator.Progress(), 0.5, 1e-4);
  // 1.25 lies a quarter of the way from 2 to 10, which gives 4. Values beyond the outer entries
  // take the nearest one: 7 gives 10 and -1 gives 0.
  for (const auto& [pace, x] : {std::pair{0.5f, 1}, {1.25f, 4}, {7, 10}, {-1, 0}}) {
    animator.SetFloat("Pace", pace);
    RunFrames(1);
    EXPECT_FLOAT_EQ(ArmX(), x);
  }
  // Pace starts from the -1 left by the loop. Ten steps of 0.02 s add up to the damping time of
  // 0.2 s, which leaves 1/e of the distance: -0.368.
  for (int i = 0; i < 10; ++i) animator.SetFloat("Pace", 0, 0.2f, 0.02f);
  EXPECT_NEAR(animator.GetFloat("Pace"), -0.368, 0.001);
}

TEST_F(AnimationTest, RootMotionAndEventsAddUpOverLapsAtAnyFrameRate) {
  const AnimationClip corner{.Length = 0.25f,
                             .Loop = true,
                             .Events = {{0.1f, "middle"}},
                             .RootPosition = {{0, kZero}, {0.25f, {0, 0, 2}}},
                             .RootHeading = {{0, 0}, {0.25f, 90}}};
  Animator& animator = Animate({.States = {{"Corner", corner}}});
  // The offset is added unturned, so it must arrive already turned to the figure's heading, while
  // the turn is applied on top of the present rotation.
  animator.RootMoved.Subscribe(figure_, [&](Vec3 offset, Quat turn) {
    figure_.SetPose({figure_.Position() + offset, figure_.Rotation() * turn});
  });
  // At 14 frames a second a lap lasts 3.5 frames, so one frame spans the seam. Two laps from
  // heading 90 go 2 along x, then 2 along -z, and end at 270.
  for (const float frames_per_second : {14.0f, 144.0f}) {
    figure_.SetPose({kZero, FromEuler({0, 90, 0})});
    heard_.clear();
    animator.Play("Corner");
    RunFor(0.5f, frames_per_second);
    EXPECT_THAT(figure_.Position(), IsNear(Vec3(2, 0, -2), 0.01f));
    EXPECT_NEAR(figure_.Euler().y, 270, 0.1);
    EXPECT_EQ(heard_.size(), 2);
  }
}

TEST_F(AnimationTest, AScreenMovesInRealTimeWhileTheGameIsPaused) {
  const AnimationClip pop{.Joints = {{.Scale = {{0, kZero}, {1, Vec3(2)}}}},
                          .Curves = {{"Alpha", {{0, 1}, {1, 0}}}}};
  Animator& animator = Animate({.States = {{"Pop", pop}}, .Entry = "Pop"});
  float alpha = -1;
  animator.OnCurve("Alpha").Subscribe(figure_, [&](float value) { alpha = value; });
  Time::SetScale(0);
  // With time stopped the curve is still reported, at its first key: alpha becomes 1 and not the
  // -1 it was set to.
  RunFor(1);
  EXPECT_EQ(alpha, 1);
  animator.UseRealTime = true;
  // The joint in this clip has no name, so its scale goes to the figure itself: 0.8 of the way
  // from 0 to 2 is 1.6.
  RunFor(0.8f);
  EXPECT_NEAR(alpha, 0.2, 1e-4);
  EXPECT_EQ(animator.GetFloat("Alpha"), alpha);
  EXPECT_THAT(figure_.LocalScale(), IsNear(Vec3(1.6f), 1e-3f));
}

TEST_F(AnimationTest, ALoopEasesThroughItsSeam) {
  const AnimationClip sway{
      .Loop = true,
      .Joints = {{.Name = "Arm", .Position = {{0, kZero}, {0.5f, kRight}, {1, kZero}}}}};
  Animate({.States = {{"Sway", sway}}, .Entry = "Sway"});
  RunFor(0.52f);
  // The two readings are half a loop apart. The fall from the peak must match the rise from the
  // seam, which holds only if the seam is eased like the key in the middle.
  const float from_the_far_end = 1 - ArmX();
  RunFor(0.5f);
  EXPECT_NEAR(ArmX(), from_the_far_end, 1e-4);
}

TEST_F(AnimationTest, AnEventMayDestroyAJointOrTheWholeFigure) {
  AnimationClip clip = Hold(1);
  // Two events share one moment, so the first "vanish" destroys the figure while the second is
  // still due.
  clip.Events = {{0.1f, "snap"}, {0.5f, "vanish"}, {0.5f, "vanish"}};
  Animator& animator = Animate({.States = {{"Break", clip}}, .Entry = "Break"});
  const Ref<Object> figure = figure_;
  animator.OnEvent("snap").Subscribe(figure_, [&] { arm_.DestroyNow(); });
  // The subscription belongs to another object, so the figure's end does not by itself remove it.
  animator.OnEvent("vanish").Subscribe(Make("Witness"), [&] { figure->DestroyNow(); });
  RunFor(1);
  EXPECT_FALSE(figure);
}

TEST_F(AnimationTest, MistakesInContentAreNamed) {
  const AnimationClip backwards{.Curves = {{"Alpha", {{1, 0}, {0, 1}}}}};
  EXPECT_THROW(AnimationGraph({.States = {{"A", backwards}}}), std::invalid_argument);
  EXPECT_THROW(AnimationGraph({.States = {{"A"}}, .Transitions = {{"A", "B"}}}),
               std::invalid_argument);
  Animator& animator = Animate({.States = {{"A", Hold(1)}}, .Entry = "A"});
  EXPECT_THROW(animator.Play("B"), std::invalid_argument);
  arm_.SetName("Leg");
  // The arm was renamed after the animator was added, and the joint is still missed, so names are
  // looked up later than that. Five frames must give one fault, not five.
  RunFrames(5);
  EXPECT_THAT(Log::TakeFaults(), ElementsAre("Figure has no joint Arm"));
}

}  // namespace
}  // namespace vandrel
