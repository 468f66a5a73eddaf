/*
 * Builds the things a mission puts in the world for the player to fly through, pick up, follow or
 * reach, and the countdown shown over them. AddCommonProps looks at which entries a mission's
 * table has and calls the matching builders. These hang their objects below the script's owner and
 * subscribe the script to their events, so that passing a ring, taking a star or entering the end
 * zone reaches it. Some also set fields on the script, such as FirstCheck and DestinationPos,
 * which other code then relies on.
 */
#include "content/missions/props.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/sound.h"
#include "content/missions/hidden_star_field.h"
#include "content/missions/spots.h"
#include "content/screens/symbols.h"
#include "missions/blocks/count_down.h"
#include "missions/blocks/rings.h"
#include "missions/blocks/zones.h"
#include "platform/animation.h"
#include "world/billboards.h"
#include "world/blinkers.h"

namespace vandrel {
namespace {

using namespace theme;

// Blending follows the alpha of the colour: below 1 it is translucent, at 1 opaque. A mesh that
// fades out through its vertex colours therefore needs a colour with an alpha below 1.
SharedMaterial Glow(Color color, int decal_level = 0) {
  return MakeMaterial({.Tint = color,
                       .Blending = color.A < 1 ? Blend::Alpha : Blend::Opaque,
                       .Lit = false,
                       .TwoSided = true,
                       .DecalLevel = decal_level});
}

// The surface may be left out, as AddRing does: the materials of rings are kept on their CheckMat.
MeshRenderer& AddShape(Object& object, SharedMesh shape, SharedMaterial surface = nullptr) {
  auto& renderer = object.Add<MeshRenderer>(std::move(shape), std::move(surface));
  renderer.CastsShadow = false;
  return renderer;
}

Path UnitCircle(float depth) {
  Path corners;
  for (const Vec2 point : Circle(1, 24)) corners.emplace_back(point, depth);
  return corners;
}

// Veil and rim are made once at radius 1 and shared, and the object's scale sets the real size.
// The trigger is scaled along with them: at radius 20 it is 2 m thick.
CheckOne& AddRing(CheckMat& chain, const Pose& pose, float radius) {
  static const SharedMesh veil = Share(MeshBuilder().Polygon(UnitCircle(0)).Build());
  static const SharedMesh rim = Share(MeshBuilder().Torus(kZero, kForward, 1, 0.075f, 32).Build());

  Object& object = chain.Owner().AddChild("Ring", pose.Position, pose.Rotation);
  object.SetLocalScale(Vec3(radius));
  AddShape(object, veil);
  auto& trigger = object.Add<HullCollider>();
  // Two circles a little apart make a flat drum. One alone would have no volume to enter.
  trigger.Points = UnitCircle(-0.05f);
  std::ranges::copy(UnitCircle(0.05f), std::back_inserter(trigger.Points));
  trigger.SetTrigger(true);

  auto& ring = object.Add<CheckOne>();
  ring.myCheckmat = chain;
  ring.childRenderer = AddShape(object.AddChild("Rim"), rim);
  return ring;
}

AudioClip Beep(float hertz, float seconds) {
  // Copies the pitch and length, so the function does not depend on the arguments of this call.
  return Synthesise(seconds, [=] {
    return Sound::Harmonics({1, 0.3f}, hertz, seconds).Fade(0.005f, 0.08f).Normalise(0.5f);
  });
}

}  // namespace

// Lays the rings in table order and links each to the next. The start is where the player sets out
// from; it gets no ring but gives the first one a direction to face.
void AddRings(MissionScript& script, const Table& rings, Vec3 start) {
  auto& chain = script.Owner().AddChild("Rings").Add<CheckMat>();
  chain.matActiveOpaque =
      MakeMaterial({.Tint = kAmber, .Shine = 0.4f, .Emission = kAmber.Shaded(0.6f)});
  chain.matInactiveOpaque =
      MakeMaterial({.Tint = kMist, .Shine = 0.4f, .Emission = kOcean.Shaded(0.3f)});
  chain.matActiveTrans = Glow(kSun.WithAlpha(0.22f));
  chain.matInactiveTrans = Glow(kSky.WithAlpha(0.07f));
  chain.ValideEvent.Subscribe(script, &MissionScript::ValidCheckpoint);
  chain.MissEvent.Subscribe(script, &MissionScript::MissCheckpoint);

  const float radius = rings["radius"].Float(1, 100);
  std::vector<Vec3> route{start};
  for (const Table& spot : rings["at"].Rows()) route.push_back(ReadSpot(spot).Position);
  // The start is always in the route, so fewer than two points means that the table lists no ring.
  if (route.size() < 2) rings["at"].Refuse("at least one ring");

  // Points at the reference that the next ring has to fill: the script's FirstCheck to begin with,
  // then nextCheck of the ring just added. The last ring's nextCheck is left as it was.
  Ref<CheckOne>* link = &script.FirstCheck;
  for (size_t i = 1; i < route.size(); ++i) {
    // Adding the unit vectors of arrival and departure turns a ring halfway between them: coming
    // in along z and leaving along x gives (1, 0, 1), a turn of 45 degrees. The last ring has no
    // departure and faces straight along the arrival.
    const Vec3 onward = i + 1 < route.size() ? Normalized(route[i + 1] - route[i]) : kZero;
    *link = AddRing(chain, {route[i], LookRotation(Normalized(route[i] - route[i - 1]) + onward)},
                    radius);
    link = &(*link)->nextCheck;
  }
}

void AddBonusStars(MissionScript& script, const Table& stars) {
  const float size = stars["size"].Float(1, 50);
  const auto add = [&](const Table& spot, void (MissionScript::*taken)()) -> Object& {
    Object& star = script.Owner().AddChild("Bonus star", ReadSpot(spot).Position);
    // The same number serves as width and as reach, so a star 5 m across is taken within 5 m of
    // its centre, twice as far out as its own edge.
    MakeStar(star, size, size);
    auto& pickup = star.Add<OneStar>();
    pickup.SetEvent.Subscribe(script, taken);
    // The capture refers to the object in the scene and not to a local copy, so it still holds
    // after this function returns.
    pickup.SetEvent.Subscribe(star, [&star] { Instantiate(StarBurst(), star.WorldPose()); });
    return star;
  };

  const std::vector<Table> spots = stars["at"].Rows();
  if (spots.empty() || spots.size() > 2) stars["at"].Refuse("one or two spots");
  script.Star1Pos = add(spots.front(), &MissionScript::EventGetStar);
  // With a single spot Star2Pos stays unset, as front and back would be the same star.
  if (spots.size() == 2) script.Star2Pos = add(spots.back(), &MissionScript::EventGetStar2);
}

Object& AddPin(Object& parent, Color color, float height, float reach) {
  // The cone's tip lies at the origin, so the pin grows upwards from the point it marks when its
  // scale changes with distance.
  static const SharedMesh shape =
      Share(MeshBuilder().Cone({0, 2.2f, 0}, kZero, 0.95f).Sphere({0, 2.6f, 0}, 1.05f).Build());
  Object& pin = parent.AddChild("Pin", kUp * height);
  AddShape(pin, shape,
           MakeMaterial({.Tint = color, .Shine = 0.4f, .Emission = color.Shaded(0.45f)}));
  auto& sizing = pin.Add<BillBoardTarget>();
  sizing.ClampSize = {0.6f, 60};
  sizing.DistanceRatio = reach;
  return pin;
}

// The zone's size gives width and depth, while the height is fixed. The box is centred on the
// spot, so it reaches 15 m above it and as far below, which lets sloping ground or a low pass
// still count as inside.
Object& AddEndZone(MissionScript& script, const Table& zone) {
  constexpr float kHeight = 30;
  const Pose at = ReadSpot(zone["at"]);
  const auto size = zone["size"].As<Vec2>();
  Object& object = script.Owner().AddChild("End zone", at.Position, at.Rotation);
  auto& trigger = object.Add<BoxCollider>();
  trigger.Size = {size.x, kHeight, size.y};
  trigger.SetTrigger(true);
  object.Add<EndMission>().SetEvent.Subscribe(script, &MissionScript::EventEndMission);
  script.DestinationPos = object;

  // A low fence of light, which reads from the air and from the ground alike.
  MeshBuilder fence;
  const Outline corners = Rectangle(-size / 2.0f, size / 2.0f);
  // One twelfth of the width within limits: 24 m gives 2 m, anything under 9.6 m gives 0.8 m, and
  // anything over 48 m gives 4 m.
  const float tall = Clamp(size.x / 12, 0.8f, 4);
  for (size_t i = 0; i < corners.size(); ++i) {
    // The index wraps round, so the fourth wall closes the fence at the first corner.
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    fence.Polygon({{a.x, 0, a.y}, {b.x, 0, b.y}, {b.x, tall, b.y}, {a.x, tall, a.y}});
  }
  // Corners lie either at 0 or at the full height, so this test makes the foot solid and the top
  // clear, and the wall fades in between.
  fence.Tint(
      [](Vec3 position, Vec3, Color color) { return color.WithAlpha(position.y > 0 ? 0 : 1); });
  AddShape(object, Share(fence.Build()), Glow(kLeaf.WithAlpha(0.85f)));
  AddPin(object, kLeaf, 10);
  return object;
}

// Sets markers along the glide path, backwards from the threshold and rising with distance. With a
// slope of 3 degrees, the one 1000 m out hangs about 52 m above the threshold.
void AddApproach(MissionScript& script, const Table& approach) {
  static const SharedMesh ball = Share(MeshBuilder().Sphere(kZero, 1, 16).Build());
  const Pose threshold = ReadSpot(approach["at"]);
  const float length = approach["length"].Float(300, 8000);
  const float every = approach["every"].Float(50, length);
  const float slope = std::tan(Radians(approach["slope"].Float(1, 10)));
  Object& line = script.Owner().AddChild("Approach");
  const SharedMaterial glow =
      MakeMaterial({.Tint = kAmber, .Shine = 0.4f, .Emission = kAmber.Shaded(0.6f)});
  // The half metre absorbs rounding from the repeated addition, which could otherwise drop the
  // last marker. As the spacing is at most the length, there is at least one.
  for (float out = every; out <= length + 0.5f; out += every) {
    Object& marker = line.AddChild("Marker", threshold.Point({0, out * slope, -out}));
    AddShape(marker, ball, glow);
    auto& sizing = marker.Add<BillBoardTarget>();
    sizing.ClampSize = {2, 40};
    sizing.DistanceRatio = 0.007f;
  }
}

// The radius is built into the mesh and the tube's thickness follows it, so each marker has a mesh
// of its own.
ClignoteMesh& AddPadMarker(Object& parent, float radius) {
  Object& marker = parent.AddChild("Pad marker", kUp * 0.3f);
  AddShape(marker, Share(MeshBuilder().Torus(kZero, kUp, radius, 0.04f * radius, 32).Build()),
           Glow(kSun));
  return marker.Add<ClignoteMesh>();
}

Template CountdownOverlay() {
  return {
      "Countdown", [](Object& root) {
        MakeCanvas(root, 20);
        TextStyle style = OverScenery(kHero);
        style.Size = 190;
        Object& word =
            AddLabel(root, "", style, Anchoring::At(anchor::kCentre, {0, 90}, {500, 230})).Owner();
        word.Add<AudioSource>();
        // Each beat lands from 1.8 times its size in 0.15 s, shrinks slowly, then vanishes by 0.9
        // s. Ending at scale zero keeps the word hidden until the next beat.
        const AnimationClip beat{
            .Length = 0.9f,
            .Joints = {
                {.Scale = {
                     {0, Vec3(1.8f)}, {0.15f, Vec3(1)}, {0.75f, Vec3(0.9f)}, {0.9f, kZero}}}}};
        // The transition names no state to come from and has no fade, so the trigger starts the
        // beat at once.
        word.Add<Animator>(
            AnimationGraph({.States = {{"Beat", beat}},
                            .Transitions = {{.To = "Beat", .Trigger = "Active", .Fade = 0}}}));
        auto& count = word.Add<CountDown>();
        count.audioCount3 = Beep(520, 0.25f);
        // An octave above the other beep and almost three times as long, so the end of the count
        // stands out.
        count.audioCount0 = Beep(1040, 0.7f);
        count.allColor = {kCoral, kAmber, kSun, kLeaf};
      }};
}

// Each entry is optional, but rings also need the mission's spawn, whose position starts their
// route. The finish must be handled here for scripts that demand a DestinationPos.
void AddCommonProps(MissionScript& script, const Table& mission) {
  if (mission.Has("rings"))
    AddRings(script, mission["rings"], ReadSpot(mission["spawn"]["at"]).Position);
  if (mission.Has("stars")) AddBonusStars(script, mission["stars"]);
  if (mission.Has("finish")) AddEndZone(script, mission["finish"]);
  if (mission.Has("approach")) AddApproach(script, mission["approach"]);
}

}  // namespace vandrel
