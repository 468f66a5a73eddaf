/*
 * Checks the callback order and the lifetime of components, objects and scenes by logging
 * callbacks as lines of text. A test builds objects, runs the runtime for some frames or seconds,
 * then compares the log with the sequence it expects. Reading the log also empties it, so an
 * expectation covers just what came since the last read. Hooks hung on a callback let a test
 * destroy, reparent or cancel things from inside that callback.
 */
#include "support/scene_test.h"

#include <future>

namespace vandrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

/// Writes each callback into a diary, then does whatever the test hung on it.
class Diarist : public Component {
 public:
  Diarist(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Ring() { Note("ring"); }

  std::map<std::string, std::function<void()>> Then;

 private:
  void Note(const std::string& callback) {
    diary_.push_back(name_ + " " + callback);
    if (Then.contains(callback)) Then[callback]();
  }

  Diary& diary_;
  std::string name_;
};

class Scene : public SceneTest {
 protected:
  Diarist& MakeDiarist(const std::string& name) { return Make(name).Add<Diarist>(diary_, name); }

  /// The entries since the last look that end in `callback`.
  Diary Read(const std::string& callback = "") {
    // Entries that do not match are dropped for good, so Read("step") also clears away the wakes
    // and frames before it.
    std::erase_if(diary_, [&](const std::string& entry) { return !entry.ends_with(callback); });
    return std::exchange(diary_, {});
  }

  void TearDown() override {
    // Members of this fixture die before its base class does, so objects left for the base to
    // clear would write their last entries into a dead vector.
    for (Object* root : Object::Roots()) root->DestroyNow();  // while the diary is still there
  }

  Diary diary_;
};

TEST_F(Scene, EveryWakePrecedesEveryStartInTheOrderThatContentSets) {
  Scenes::Add("Test", {[&](Object& scene) {
                // Added first, yet it comes second throughout, because the order of -1 puts "a"
                // ahead. The call with no delay rings between the frame and after-frame callbacks.
                scene.AddChild("b").Add<Diarist>(diary_, "b").Invoke(&Diarist::Ring, 0);
                scene.AddChild("a").Add<Diarist>(diary_, "a").SetOrder(-1);
              }});
  Scenes::Load("Test");
  RunFrames(1);
  EXPECT_THAT(Read(), ElementsAre("a wake", "a enable", "b wake", "b enable", "a start", "b start",
                                  "a step", "b step", "a frame", "b frame", "b ring", "a after",
                                  "b after"));
}

TEST_F(Scene, WakingWaitsForAnActiveParentAndStartingForTheComponentsSwitch) {
  Object& parent = Make("parent", [&](Object& root) {
    root.SetActive(false);
    root.AddChild("child").Add<Diarist>(diary_, "a").SetEnabled(false);
  });
  RunFrames(1);
  EXPECT_THAT(Read(), IsEmpty());

  parent.SetActive(true);
  RunFrames(1);
  EXPECT_THAT(Read(), ElementsAre("a wake"));

  // Switching the parent off and on before the next frame must not lead to a second start.
  parent.GetBelow<Diarist>()->SetEnabled(true);
  parent.SetActive(false);
  parent.SetActive(true);
  RunFrames(2);
  EXPECT_THAT(Read("start"), ElementsAre("a start"));
}

TEST_F(Scene, DestructionWaitsForTheFramesEndAndGathersChildrenThen) {
  Diarist& a = MakeDiarist("a");
  const Ref<Object> adopted = Make("adopted");
  const Ref<Object> rescued = a.Owner().AddChild("rescued");
  a.Then["frame"] = [&] {
    // Destroy does not act at once. The children are collected at the end of the frame, so
    // "adopted", attached afterwards, dies with the object and "rescued", detached in time,
    // survives.
    a.Owner().Destroy();
    adopted->SetParent(&a.Owner());
    rescued->SetParent(nullptr);
  };
  Read();
  RunFrames(2);
  EXPECT_THAT(Read(),
              ElementsAre("a start", "a step", "a frame", "a after", "a disable", "a destroy"));
  EXPECT_FALSE(adopted);
  EXPECT_TRUE(rescued);
}

TEST_F(Scene, ACallbackMayDestroyItselfAndItsNeighboursAtOnce) {
  Diarist& a = MakeDiarist("a");
  const Ref<Diarist> b = MakeDiarist("b");
  MakeDiarist("c");
  a.Then["frame"] = [&] {
    b->Owner().DestroyNow();
    a.Owner().DestroyNow();
    EXPECT_FALSE(b);
    MakeDiarist("d");
  };
  RunFrames(2);
  EXPECT_THAT(Read("frame"), ElementsAre("a frame", "c frame", "c frame", "d frame"));
}

TEST_F(Scene, AnEmptyRefCostsOnlyThatCallback) {
  Diarist& a = MakeDiarist("a");
  a.Then["step"] = [] { Ref<Object>()->Destroy(); };
  MakeDiarist("b");
  RunFrames(1);
  EXPECT_THAT(Read("step"), ElementsAre("a step", "b step"));
  EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("Diarist: used an empty Ref<Object>")));
}

TEST_F(Scene, AMissingComponentIsNamedWithItsObjectsPath) {
  Diarist& a = MakeDiarist("a");
  a.Owner().AddChild("wing").AddChild("flap");
  a.Then["step"] = [&] { a.Owner().FindChild("flap")->Need<Diarist>(); };
  RunFrames(1);
  EXPECT_THAT(Log::TakeFaults(),
              ElementsAre(AllOf(HasSubstr("Diarist: a/wing/flap has no "), EndsWith("Diarist"))));
  EXPECT_EQ(&a.Owner().Need<Diarist>(), &a);
  EXPECT_EQ(&a.Owner().FindChild("flap")->NeedAbove<Diarist>(), &a);
  EXPECT_EQ(&a.Owner().NeedBelow<Diarist>(), &a);
}

TEST_F(Scene, StepsKeepTimeAtAnyFrameRate) {
  MakeDiarist("a");
  for (const float rate : {25.0f, 50.0f, 120.0f}) {
    RunFor(4, rate);
    // Steps come 50 to the second: 4 s give 200, two per frame at 25 frames a second and fewer
    // than one at 120.
    EXPECT_EQ(Read("step").size(), 200) << rate;
  }
  // These add up to 0.077 s, short of four steps of 0.02 s, yet each frame must give exactly one
  // step.
  for (const float jittery : {0.0185f, 0.0215f, 0.0185f, 0.0185f}) {
    runtime_.Frame(jittery);
    EXPECT_EQ(Read("step").size(), 1);
  }
  // A step for each 0.02 s of this frame would make 1500; the catch-up is capped at five.
  runtime_.Frame(30);
  EXPECT_EQ(Read("step").size(), 5);
}

TEST_F(Scene, DelayedCallsFollowGameTimeAndTheirOwner) {
  Diarist& asleep = MakeDiarist("asleep");
  asleep.Invoke(&Diarist::Ring, 1);
  // An inactive owner does not hold the call back: it still rings after 1 s.
  asleep.Owner().SetActive(false);
  Diarist& cancelled = MakeDiarist("cancelled");
  cancelled.InvokeRepeating(&Diarist::Ring, 0.5f, 0.2f);
  cancelled.Then["ring"] = [&] { cancelled.CancelInvoke(&Diarist::Ring); };
  Diarist& doomed = MakeDiarist("doomed");
  // Due at 0.1, 0.4 and 0.7 s, but the owner goes at 0.6 s, so it rings twice.
  doomed.InvokeRepeating(&Diarist::Ring, 0.1f, 0.3f);
  doomed.Owner().DestroyAfter(0.6f);

  Time::SetScale(0);
  RunFor(5);
  Time::SetScale(1);
  RunFrames(49);
  EXPECT_THAT(Read("ring"), ElementsAre("doomed ring", "doomed ring", "cancelled ring"));
  RunFrames(1);
  EXPECT_THAT(Read("ring"), ElementsAre("asleep ring"));
}

Routine Count(int& count, Wait pause) {
  for (;;) {
    ++count;
    co_await pause;
  }
}

TEST_F(Scene, RoutinesRunAtOnceAndEndWithTheirObjectsActivity) {
  Diarist& a = MakeDiarist("a");
  int game = 0, real = 0, steps = 0;
  a.Start(Count(game, Seconds(0.5f)));
  a.Start(Count(real, RealSeconds(0.5f)));
  a.Start(Count(steps, NextStep()));
  a.SetEnabled(false);
  RunFor(1, 100);
  Time::SetScale(0);
  RunFor(1);
  // game counts at 0, 0.5 and 1 s; real goes on through the paused second and counts five times;
  // steps has one count from its start plus 50.
  EXPECT_THAT((std::array{game, real, steps}), ElementsAre(3, 5, 51));

  a.Owner().SetActive(false);
  a.Owner().SetActive(true);
  RunFor(1);
  EXPECT_EQ(real, 5);
}

Routine StopMidway(Diarist& owner) {
  co_await Frames(2);
  // Stopping does not cut off the running code: Ring still happens, and the next co_await is where
  // the routine ends, together with the one that awaits it.
  owner.StopRoutines();
  owner.Ring();
  co_await NextFrame();
  ADD_FAILURE() << "it ran on";
}

Routine Outer(Diarist& owner) {
  co_await StopMidway(owner);
  ADD_FAILURE() << "it ran on";
}

TEST_F(Scene, ARoutineMayStopItselfFromInsideAnother) {
  Diarist& a = MakeDiarist("a");
  a.Start(Outer(a));
  RunFrames(5);
  EXPECT_THAT(Read("ring"), ElementsAre("a ring"));
}

TEST_F(Scene, SubscriptionsEndWithTheirOwnerOrOneAtATime) {
  Event<> bell;
  Diarist& a = MakeDiarist("a");
  Diarist& b = MakeDiarist("b");
  for (Diarist* each : {&a, &b, &a}) bell.Subscribe(*each, &Diarist::Ring);
  // Of a's two subscriptions the later one goes, which leaves the order a, b.
  bell.Unsubscribe(a, &Diarist::Ring);
  bell.Raise();
  EXPECT_THAT(Read("ring"), ElementsAre("a ring", "b ring"));

  a.Then["ring"] = [&] { b.Owner().DestroyNow(); };
  bell.Raise();
  EXPECT_THAT(Read("ring"), ElementsAre("a ring"));
}

TEST_F(Scene, ReparentingKeepsTheWorldPlace) {
  Object& parent = Make("parent");
  parent.SetPose({{10, 0, 0}, FromEuler({0, 90, 0})});
  parent.SetLocalScale(Vec3(2));
  Object& child = Make("child");
  child.SetPosition({14, 0, 0});
  child.SetParent(&parent);
  // The child lies 4 to the right of the parent, whose forward axis points right after the 90
  // degree turn; halved by the scale of 2, that is 2 along local z.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2), 1e-5f));

  parent.Rotate({0, 90, 0});
  EXPECT_THAT(child.Position(), IsNear(Vec3(10, 0, -4), 1e-5f));
  EXPECT_THAT(child.Scale(), IsNear(Vec3(1), 1e-5f));
}

TEST(SceneLoading, AHeldSceneWaitsForItsPreparationAndItsRelease) {
  Runtime runtime({.PrepareInBackground = true});
  const Ref<Object> old = Instantiate({"old", [](Object&) {}});
  const Ref<Object> kept = Instantiate({"kept", [](Object& root) { root.KeepAcrossScenes(); }});
  std::promise<void> go_on;
  // The second function is the scene's preparation. It blocks until set_value, so it has to run on
  // another thread; on this one the frame would wait for ever.
  Scenes::Add("Next",
              {[](Object& scene) { scene.AddChild("new"); }, [&] { go_on.get_future().wait(); }});

  Scenes::LoadInBackground("Next");
  runtime.Frame();
  EXPECT_FALSE(Scenes::IsPrepared());
  go_on.set_value();
  while (!Scenes::IsPrepared()) runtime.Frame();
  runtime.Frame();
  EXPECT_TRUE(old);

  Scenes::Release();
  runtime.Frame();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept && kept->IsActive());
  EXPECT_TRUE(Object::Find("new"));
}

}  // namespace
}  // namespace vandrel
