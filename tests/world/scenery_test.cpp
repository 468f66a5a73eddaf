/*
 * Exercises small scenery behaviours one at a time: blinking lights, billboards, sprite and
 * texture animators, timed objects, breakables, zones and bystanders. Most tests build an object
 * through Shown, let frames pass and compare what can be seen with a pattern or a number. Blinkers
 * are read through Watch, which turns a condition into a string with one letter per tenth of a
 * second. Contact tests send weightless balls along +x at an object at the origin, and the ball's
 * layer decides whether it counts as the player.
 */
#include "core/config.h"
#include "core/cos_sin_fast.h"
#include "core/layers.h"
#include "platform/animation.h"
#include "platform/render.h"
#include "player/camera/camera_move.h"
#include "support/scene_test.h"
#include "world/beacons.h"
#include "world/billboards.h"
#include "world/blinkers.h"
#include "world/bystanders.h"
#include "world/lifetimes.h"
#include "world/picture_animators.h"
#include "world/props.h"
#include "world/rotators.h"
#include "world/zones.h"

namespace vandrel {
namespace {

using testing::ElementsAre;

class Scenery : public SceneTest {
 protected:
  // Fills the shared sine and cosine table before any test builds an object that might read it.
  Scenery() { CosSinFast::InitTab(); }

  /// A renderer and a `T` on a root of their own.
  template <class T>
  static T& Shown(std::function<void(T&)> set = [](T&) {}) {
    // The renderer is added before the behaviour, and `set` runs after both, still inside the
    // builder, so fields are in place before any frame runs.
    return *Make("Shown", [&](Object& object) {
              object.Add<MeshRenderer>(nullptr, MakeMaterial());
              set(object.Add<T>());
            }).template Get<T>();
  }

  /// A weightless ball that sets off along +x.
  static RigidBody& Thrown(int layer, Vec3 from, float speed) {
    return *Make("Ball", [&](Object& ball) {
              ball.SetLayer(layer);
              ball.SetPosition(from);
              ball.Add<SphereCollider>();
              auto& body = ball.Add<RigidBody>();
              body.SetMass(500);
              // Without gravity the ball keeps its height and speed, so its arrival follows from
              // distance over speed: 3 m at 10 m/s takes about 0.3 s.
              body.SetUseGravity(false);
              body.SetVelocity(kRight * speed);
            }).Get<RigidBody>();
  }

  /// One letter for each tenth of a second.
  std::string Watch(int tenths, const std::function<bool()>& is_on) {
    std::string seen;
    for (int i = 0; i < tenths; ++i) {
      // Five frames make a tenth of a second, and the reading falls after the third. Letter i is
      // thus taken 0.06 s into its tenth, away from the edges where a pattern changes.
      RunFrames(3);
      seen += is_on() ? '#' : '.';
      RunFrames(2);
    }
    return seen;
  }
};

TEST_F(Scenery, AMarkerBlinksInOneCycleHoweverOftenAndEarlyItIsAsked) {
  auto& marker = Shown<ClignoteMesh>();
  const auto shown = [&] { return marker.Owner().Get<MeshRenderer>()->IsEnabled(); };
  marker.startClignote(true);
  EXPECT_EQ(Watch(5, shown), "#####");
  marker.startClignote(true);
  // Counted from the second call: 1 s shown, 0.6 s hidden, then shown again.
  EXPECT_EQ(Watch(18, shown), "##########......##");
  marker.startClignote(false);
  // The 1.8 s watched outlast a whole cycle of 1.6 s, so a blinker that kept running would be
  // caught.
  EXPECT_EQ(Watch(18, shown), std::string(18, '.'));
}

TEST_F(Scenery, AWarningRestartsOnItsColourAndEndsWhite) {
  auto& warning = Shown<Clignote>([](Clignote& it) { it.colorWarn = kBlack; });
  const auto warns = [&] { return warning.Owner().Get<MeshRenderer>()->Surface()->Tint == kBlack; };
  EXPECT_EQ(Watch(18, warns), "##########......##");
  warning.setWarning(true);
  EXPECT_EQ(Watch(5, warns), "#####");
  warning.setWarning(false);
  EXPECT_EQ(Watch(18, warns), std::string(18, '.'));
}

TEST_F(Scenery, AStrobeFlashesTwiceAndAPulserRestsForHalfItsTurn) {
  auto& strobe =
      Shown<LightClignotement>([](auto& it) { it.myLens = it.Owner().template Add<LensFlare>(); });
  // Flashes fall in tenths 0 and 3 and again in 20 and 23: a pair 0.3 s apart, repeated every 2 s.
  EXPECT_EQ(Watch(25, [&] { return strobe.myLens->Brightness > 0; }), "#..#................#..#.");

  auto& pulser = Shown<FlareLerp>([](FlareLerp& it) {
    // Works as an angular rate: at pi radians a second a full turn takes 2 s, which gives the ten
    // lit and ten dark tenths expected below.
    it.Hz = kPi;
    it.Owner().Add<LensFlare>();
  });
  const LensFlare& flare = pulser.Owner().Need<LensFlare>();
  EXPECT_EQ(Watch(22, [&] { return flare.Brightness > 0; }), "##########..........##");
}

TEST_F(Scenery, RunwayHalosGrowWithTheCamerasDistance) {
  auto& camera = Make("Camera", [](Object& it) {
    it.Add<Camera>();
    // Disabled so that the script does not move the camera; the test places it by hand.
    it.Add<CameraMove>().SetEnabled(false);
  });
  Config::MyCamera = camera.Get<CameraMove>();
  auto& group = Shown<RunwayLight>([](RunwayLight& it) {
    Object& halo = it.Owner().AddChild("Halo");
    halo.Add<Light>();
    halo.Add<HaloOne>();
  });
  // The rows hold camera places, not distances. The first lies about 1153 m from the origin, the
  // second 150 m and the third 5000 m.
  for (const auto& [place, range] :
       {std::pair{Vec3(600, 900, -400), 40.7f}, {{150, 0, 0}, 12}, {{0, 0, 5000}, 55}}) {
    camera.SetPosition(place);
    RunFrames(6);
    EXPECT_NEAR(group.Owner().GetBelow<Light>()->Range, range, 0.1f);
  }
}

TEST_F(Scenery, AMissionsMarkerFacesTheCameraAndKeepsWithinItsSizes) {
  Object& camera = Make("Camera", [](Object& it) {
    it.Add<Camera>();
    it.Add<CameraMove>().SetEnabled(false);
  });
  Config::MyCamera = camera.Get<CameraMove>();
  camera.SetEuler({20, 70, 0});
  Ref<Object> marker = Make("Marker", [](Object& it) { it.Add<BillBoard>().ClampSize = {2, 30}; });
  // Its own distance from the camera, whatever the mission's distance field says.
  for (const auto& [distance, scale] : {std::pair{50.0f, 6.5f}, {1, 2}, {4000, 30}}) {
    // Backing the camera off along its own view direction puts the marker exactly `distance` in
    // front of it, whatever the camera's angles.
    camera.SetPosition(marker->Position() - camera.Forward() * distance);
    RunFrames(1);
    EXPECT_THAT(marker->LocalScale(), IsNear(Vec3(scale), 0.01f));
  }
  EXPECT_THAT(marker->Forward(), IsNear(camera.Forward(), 0.001f));
}

TEST_F(Scenery, ALightBarDoesWithTheLampsThatItHas) {
  auto& bar = Shown<Gyrophare>([](Gyrophare& it) {
    it.red = it.Owner().Add<LensFlare>();
    it.blue = it.Owner().Add<LensFlare>();
  });
  RunFrames(5);
  // After 0.1 s one lamp is near its peak while the other is almost dark, so the two do not shine
  // together.
  EXPECT_GT(bar.red->Brightness, 5.9f);
  EXPECT_LT(bar.blue->Brightness, 0.1f);
  bar.SetActive(false);
  EXPECT_FALSE(bar.red->IsEnabled());
}

TEST_F(Scenery, SkippingFramesSlowsAPatternAndACascadeRunsUpwards) {
  auto& cascade = Shown<TextureAnimatorCascade>([](auto& it) {
    it.Speed = {0.6f, 9};
    it.frameSkip = 3;
  });
  // 150 frames are 3 s. With one frame in three used, 50 steps of 0.02 s at 0.6 a second move the
  // pattern by 0.6 instead of 1.8. The 9 must have no effect on either axis.
  RunFrames(150);
  const Vec2 offset = cascade.Owner().Get<MeshRenderer>()->Surface()->PatternOffset;
  EXPECT_EQ(offset.x, 0);
  EXPECT_NEAR(offset.y, 0.6f, 0.001f);
}

TEST_F(Scenery, SpritesGoForthAndBackAndFewerThanTwoHoldStill) {
  const auto leaf_through = [&](int count) {
    auto& book = Shown<SpriteAnimator>([&](SpriteAnimator& it) {
      it.myImage = it.Owner().Add<Image>();
      // Shorter than a 0.02 s frame, so a page is due on each frame. The page's number is stored
      // as its plate's Radius, which lets the test read back which one is showing.
      it.TimeInterval = 0.01f;
      for (int page = 0; page < count; ++page)
        it.allSprite.push_back({.Back = Plate{.Radius = 1.0f * page}});
    });
    std::vector<int> pages;
    for (int i = 0; i < 6; ++i) {
      RunFrames(1);
      if (const auto& plate = book.myImage->Source.Back) pages.push_back(plate->Radius);
    }
    return pages;
  };
  // Page 0 is already turned when the first reading is taken, and the end pages are not shown
  // twice in a row.
  EXPECT_THAT(leaf_through(3), ElementsAre(1, 2, 1, 0, 1, 2));
  EXPECT_THAT(leaf_through(1), ElementsAre(0, 0, 0, 0, 0, 0));
  // With no sprites the image never gets a plate, so nothing is recorded.
  EXPECT_THAT(leaf_through(0), ElementsAre());
}

TEST_F(Scenery, AFadeGoesToBlackAndBackOnce) {
  auto& fade = Shown<FadeIn>([](FadeIn& it) { it.img = it.Owner().Add<Image>(); });
  EXPECT_EQ(Watch(24, [&] { return fade.img->Tint.A > 0.7f; }), "...#####................");
  EXPECT_EQ(fade.img->Tint, kClear);
}

TEST_F(Scenery, ASwingUnderATurnedParentStaysAboutWhereItBegan) {
  Object& vane = Make("Mast", [](Object& mast) {
                   mast.SetEuler({0, 90, 0});
                   mast.AddChild("Vane").Add<SinRotate>();
                 }).Child(0);
  RunFor(kPi / 2);
  // The mast's 90 degrees are the vane's starting angle. After pi / 2 seconds the sine reaches 1
  // and adds its full 45, giving 135.
  EXPECT_NEAR(vane.Euler().y, 135, 1);
}

TEST_F(Scenery, ATimedObjectGoesWhenItsTimeIsUpOrItIsSwitchedOff) {
  const Ref<Object> waited = Shown<DestroyTime>().Owner(),
                    switched_off = Shown<DestroyTime>().Owner();
  switched_off->SetActive(false);
  // The lifetime is 3 s: the object must still exist at 2.9 s and be gone at 3.1 s.
  RunFor(2.9f);
  EXPECT_TRUE(waited);
  EXPECT_FALSE(switched_off);
  RunFor(0.2f);
  EXPECT_FALSE(waited);
}

TEST_F(Scenery, GlassBreaksOnceAndOnlyForThePlayer) {
  int broken = 0;
  const Ref<BreakableGlass> glass = Shown<BreakableGlass>([&](BreakableGlass& it) {
    it.Owner().Add<BoxCollider>().SetTrigger(true);
    // The builder of the replacement counts its own calls, so `broken` is the number of times
    // shards were made.
    it.Replacements = {{"Shards", [&](Object&) { ++broken; }}};
  });
  Thrown(DefaultLayer, {-3, 0, 0}, 10);
  RunFor(1);
  EXPECT_EQ(broken, 0);
  // Two player bodies arrive together, 1.2 m apart in height so as not to hit each other, and
  // still only one set of shards may appear.
  Thrown(PlayerCharacterLayer, {-3, 0.6f, 0}, 10);
  Thrown(PlayerVehicleLayer, {-3, -0.6f, 0}, 10);
  RunFor(3.5f);
  EXPECT_EQ(broken, 1);
  EXPECT_FALSE(glass);
  EXPECT_FALSE(Object::Find("Shards"));
}

TEST_F(Scenery, PropsComeLooseForThePlayersVehicleAlone) {
  const Ref<Object> crate =
      Shown<AddRigidbody>([](auto& it) { it.Owner().template Add<BoxCollider>(); }).Owner();
  RigidBody& stranger = Thrown(DefaultLayer, {-2, 0, 0}, 10);
  RunFor(0.5f);
  EXPECT_FALSE(crate->Get<RigidBody>());
  // Removed so that only the player's vehicle can be the cause of what follows.
  stranger.Owner().DestroyNow();
  Thrown(PlayerVehicleLayer, {-2, 0, 0}, 10);
  RunFor(0.5f);
  EXPECT_TRUE(crate->Get<RigidBody>());
  RunFor(15);
  EXPECT_FALSE(crate);
}

TEST_F(Scenery, ABuoyThatIsKnockedAsideComesBack) {
  const Object& buoy = Shown<BuoySpring>([](BuoySpring& it) {
                         // The spring starts disabled and the test never enables it, so the return
                         // shows that the knock itself woke it.
                         it.SetEnabled(false);
                         it.Owner().Add<SphereCollider>();
                         auto& body = it.Owner().Add<RigidBody>();
                         body.SetUseGravity(false);
                         body.SetMass(20);
                         body.Drag = 0.9f;
                       }).Owner();
  Thrown(PlayerVehicleLayer, {-2, 0, 0.7f}, 15);
  RunFor(1);
  EXPECT_GT(Length(buoy.Position()), 3);
  RunFor(15);
  EXPECT_THAT(buoy.Position(), IsNear(kZero, 0.3f));
}

TEST_F(Scenery, ABorderPushesThePlayersVehicleOnlyWhileItIsInside) {
  Shown<RepousseLimite>([](RepousseLimite& it) {
    auto& zone = it.Owner().Add<BoxCollider>();
    zone.Size = Vec3(40);
    zone.SetTrigger(true);
    it.X = -1;
    it.force = 20;
  });
  // The zone reaches from x = -20 to 20. Slowed by 20 m/s each second, the ball stops after 1 s,
  // 10 m inside, and leaves through the same face at 20 m/s the other way. A push that went on
  // outside would make it faster still by the end of the 5 s.
  const RigidBody& vehicle = Thrown(PlayerVehicleLayer, {-25, 0, 0}, 20);
  const RigidBody& stranger = Thrown(DefaultLayer, {-25, 5, 0}, 20);
  RunFor(5);
  EXPECT_NEAR(vehicle.Velocity().x, -20, 1);
  EXPECT_NEAR(stranger.Velocity().x, 20, 0.01f);
}

TEST_F(Scenery, ABystanderDiesOnceUnderAVehicleAndStaysDown) {
  auto& man = Shown<ManHurt>([](ManHurt& it) {
    const AnimationClip clip{.Length = 1};
    it.Owner().Add<Animator>(
        AnimationGraph({.States = {{"waiting", clip}, {"phonelong", clip}, {"death", clip}}}));
    it.Owner().Add<AudioSource>();
    it.Owner().Add<ManAnim>();
    it.Owner().Add<BoxCollider>().SetTrigger(true);
  });
  int raised = 0;
  man.SetEvent.Subscribe(man, [&] { ++raised; });
  Thrown(PlayerCharacterLayer, {-3, 0, 0}, 10);
  RunFor(1);
  EXPECT_EQ(raised, 0);
  Thrown(PlayerVehicleLayer, {-3, 0, 0}, 10);
  // Starts 2 m behind the first vehicle and arrives about 0.2 s later, when the bystander is
  // already hit; the event must not be raised again.
  Thrown(PlayerVehicleLayer, {-5, 0, 0}, 10);
  RunFor(30);
  EXPECT_EQ(raised, 1);
  EXPECT_NEAR(man.Owner().Position().y, -0.8f, 0.02f);
  EXPECT_EQ(man.Owner().Get<Animator>()->State(), "death");
}

}  // namespace
}  // namespace vandrel
