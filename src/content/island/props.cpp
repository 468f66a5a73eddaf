/*
 * Gives the props of a prepared island their physical presence: a child object for each prop that
 * has a solid or a tangible fixture, with its colliders and fixtures on it. Props that stand fixed
 * get nothing more here. The others also receive a body that suits their footing and, when the
 * island was prepared for the eye, a renderer.
 */
#include "content/island/props.h"

#include "content/island/fixtures.h"
#include "content/island/onlookers.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/sound.h"
#include "core/layers.h"
#include "core/manage_object.h"
#include "platform/render.h"
#include "world/props.h"

namespace vandrel::landscaping {
namespace {

/// Metres beyond which something that can be knocked about is not drawn.
constexpr float kLooseReach = 900;

// A hull wins over a box. Its points take the solid's own pose here, so it needs no child object,
// whereas a box's turn must come from the object that carries it.
void AddSolid(Object& object, const Solid& solid, float scale) {
  if (!solid.Hull.empty()) {
    auto& hull = object.Add<HullCollider>();
    for (const Vec3 point : solid.Hull) hull.Points.push_back(solid.At.Point(point) * scale);
    return;
  }
  const bool turned = solid.At.Rotation != kNoRotation;
  auto& box = (turned ? object.AddChild(object.Name(), kZero, solid.At.Rotation) : object)
                  .Add<BoxCollider>();
  // The child sits at the parent's origin and has the solid's rotation, so the position is turned
  // back first; the child's rotation then brings the box to the scaled position.
  box.Center = Inverse(solid.At.Rotation) * solid.At.Position * scale;
  box.Size = solid.Size * scale;
}

void Loosen(Object& object, Model::Footing footing) {
  if (footing == Model::Footing::Loose) {
    object.Add<AddRigidbody>().Masse = 25;
    return;
  }
  auto& body = object.Add<RigidBody>();
  body.SetMass(20);
  if (footing == Model::Footing::Resting) {
    body.SetKinematic(true);
    object.Add<BeginKine>();
    return;
  }
  // What is neither loose nor resting glides level: it keeps its height and its heading, and drag
  // slows it after a knock.
  body.SetUseGravity(false);
  body.Drag = 0.9f;
  body.SetConstraints({.FreezePosition = {false, true, false}, .FreezeRotation = glm::bvec3(true)});
  object.Add<BuoySpring>().SetEnabled(false);
}

Template Shards(Vec2 size) {
  // The size is captured by value, because the builder outlives this call.
  return {"Shards", [size](Object& root) {
            for (int piece = 0; piece < 8; ++piece) {
              // Two rows of four stand on the root's origin, as the pane does: piece 5 is in row 1
              // and column 1, so it sits half a cell left of the middle and 1.5 cells up.
              const int row = piece / 4;
              const Vec2 cell = size / Vec2(4, 2);
              Object& shard =
                  root.AddChild("Shard", {(piece % 4 - 1.5f) * cell.x, (row + 0.5f) * cell.y, 0});
              const Outline sliver{-0.45f * cell, Vec2(piece % 3 * 0.3f - 0.3f, 0.45f) * cell,
                                   Vec2(0.45f, -0.3f) * cell};
              shard.Add<MeshRenderer>(
                  Share(MeshBuilder().Extrude(DrawnFrom::Front, sliver, -0.02f, 0.02f).Build()));
              shard.Add<BoxCollider>().Size = {cell * 0.7f, 0.06f};
              shard.Add<RigidBody>().SetMass(0.5f);
              shard.Add<AddGravity>();
            }
          }};
}

Sound Shatter() {
  Sound crash = Sound::Noise(NoiseColor::White, 0.9f).HighPass(2500).Decay(0.07f);
  // A constant seed makes the chinks fall alike on each run.
  Random random(4);
  for (int chink = 0; chink < 14; ++chink) {
    const float hertz = random.Between(2600, 7000);
    crash.Mix(Sound::Tone(Wave::Sine, hertz, 0.2f).Decay(0.025f), 0.3f,
              random.Between(0.02f, 0.7f));
  }
  return crash.Fade(0.002f, 0.1f).Normalise();
}

void MakePane(Object& pane, const Fixture& fixture) {
  static const AudioClip shatter = Synthesise(0.9f, Shatter);
  // An amount of 2 gives a pane 2 wide and 1.3 high, and the raised middle stands it on its
  // origin.
  const Vec3 size(fixture.Amount, 0.65f * fixture.Amount, 0.06f), middle = kUp * (size.y / 2);

  pane.SetLayer(DefaultLayer);
  pane.Add<MeshRenderer>(Share(MeshBuilder().Box(middle, size).Build()),
                         MakeMaterial({.Tint = fixture.Tint, .Blending = Blend::Alpha, .Shine = 1}))
      .AddDistantShape(kLooseReach / 4, nullptr);
  auto& trigger = pane.Add<BoxCollider>();
  trigger.Center = middle;
  trigger.Size = size;
  trigger.SetTrigger(true);
  pane.Add<AudioSource>();
  auto& glass = pane.Add<BreakableGlass>();
  glass.Replacements = {Shards(size)};
  glass.ShatterSoundClips = {shatter};
}

}  // namespace

int LayerOf(Sight seen) {
  return seen == Sight::Landmark ? GroundLayer
         : seen == Sight::Far    ? LargeSceneryLayer
                                 : MediumSceneryLayer;
}

void AddProps(Object& parent, const PreparedIsland& island) {
  ModelShapes shapes;
  // Counted across all the props, so that each onlooker gets a different number.
  int people = 0;
  for (const Prop& prop : island.Layout->Props) {
    const Model& model = *prop.Shape;
    if (model.Solids.empty() && std::ranges::none_of(model.Fixtures, &Fixture::IsTangible))
      continue;
    const Pose at = prop.Where.Raised(*prop.Height);
    Object& object = parent.AddChild(model.Name, at.Position, at.Rotation);
    // Sights are compared by order here, so moving the enumerators of Sight would change layers.
    object.SetLayer(model.Seen >= Sight::Far ? LargeSceneryLayer : MediumSceneryLayer);
    for (const Solid& solid : model.Solids) AddSolid(object, solid, prop.Scale);
    for (const Fixture& fixture : model.Fixtures) {
      if (!fixture.IsTangible()) continue;
      Object& part = object.AddChild("Fixture", fixture.At.Position, fixture.At.Rotation);
      if (fixture.Does == Fixture::Kind::Pane) {
        MakePane(part, fixture);
      } else {
        MakeOnlooker(part, people++);
        part.Add<DistanceRunway>();
      }
    }

    if (model.Stands == Model::Footing::Fixed) continue;
    Loosen(object, model.Stands);
    if (island.ForTheEye)
      object.Add<MeshRenderer>(shapes.Of(model)).AddDistantShape(kLooseReach, nullptr);
  }
}

}  // namespace vandrel::landscaping
