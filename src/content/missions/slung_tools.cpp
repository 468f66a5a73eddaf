/*
 * Builds the loads and tools of the slinging missions: a bucket and a magnet on ropes, the
 * containers to carry and the platform to set them on. Both tools are made the same way: AddRope
 * lays out a chain of bodies, HangTool joins a tool to its end, and the caller adds the mesh, the
 * collider and the script. The script is given the rope's first body, which is kinematic, so the
 * rest of the rig hangs from wherever that body is. Containers and platforms stand apart from the
 * ropes and are noticed through trigger boxes.
 */
#include "content/missions/slung_tools.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/theme.h"
#include "content/missions/mission_effects.h"
#include "content/screens/cues.h"
#include "core/layers.h"
#include "missions/actors/aimant.h"
#include "missions/actors/bucket.h"
#include "platform/physics.h"
#include "platform/physics/joint.h"
#include "platform/render.h"

namespace vandrel {
namespace {

constexpr int kStrands = 6;
constexpr float kLink = 1.7f;   ///< metres
constexpr float kRopeMass = 6;  ///< kg a link
// Where the rope takes hold, in the tool's own space. The magnet's stem ends here, and the
// bucket's straps repeat the 2.3 as a literal, so the two must change together.
constexpr Vec3 kHandle{0, 2.3f, 0};

/// The pin held under the helicopter, then a strand for each link, each from its own origin to
/// that of the next, laid out along +x. The rope has no colliders: only its tool touches anything.
std::vector<Object*> AddRope(Object& rig) {
  // Built on the first call and shared by the strands of every rope after that.
  static const SharedMesh strand =
      Share(MeshBuilder().Cylinder(kZero, {kLink, 0, 0}, 0.05f, 6).Build());
  static const SharedMaterial rope = MakeMaterial({.Tint = Color::Hex(0x3a3430), .Shine = 0.1f});

  std::vector<Object*> links;
  for (int i = 0; i <= kStrands; ++i) {
    // The pin and the first strand both start at 0. The second strand starts at 1.7 m and the
    // sixth at 8.5 m, so the rope ends at 10.2 m.
    const float along = static_cast<float>(std::max(i - 1, 0)) * kLink;
    Object& link = rig.AddChild(i == 0 ? "Rope top" : "Rope", {along, 0.5f, 0});
    auto& body = link.Add<RigidBody>();
    body.SetMass(kRopeMass);
    // A thin rod of 6 kg and 1.7 m has an inertia of about 1.45 across its length and almost none
    // around it. Giving all three axes 1.5 avoids that uneven value, which tends to make chains of
    // joints jitter.
    body.SetInertia(Vec3(1.5f));
    body.Drag = 0.3f;
    body.AngularDrag = 2;
    if (i == 0) {
      // Forces do not move a kinematic body, so the pin holds up the rope and is moved only by
      // being placed.
      body.SetKinematic(true);
    } else {
      link.Add<MeshRenderer>(strand, rope).CastsShadow = false;
      // The last entry is still the link before this one, as this one is pushed at the end of the
      // pass. The pin comes first and has nothing to connect to.
      link.Add<BallJoint>().Connect(links.back()->Need<RigidBody>());
    }
    links.push_back(&link);
  }
  return links;
}

/// Hangs the tool from the last link by its handle, lying on its side at the end of the rope, and
/// ties it to the top with a rope joint that bears its weight.
Object& HangTool(Object& rig, const std::vector<Object*>& links, float mass) {
  const Vec3 end = links.back()->LocalPosition() + Vec3(kLink, 0, 0);
  // Turns the tool's up to -x, back along the rope. The handle then lies 2.3 m before the tool's
  // origin, which puts the origin at 10.2 + 2.3 = 12.5 m and the handle exactly at the rope's end.
  const Quat on_side = FromToRotation(kUp, -kRight);
  Object& tool = rig.AddChild("Tool", end - on_side * kHandle, on_side);
  tool.SetLayer(SlungToolLayer);
  auto& body = tool.Add<RigidBody>();
  body.SetMass(mass);
  body.Drag = 0.35f;
  body.AngularDrag = 2;
  auto& hook = tool.Add<BallJoint>();
  hook.Anchor = kHandle;
  hook.Connect(links.back()->Need<RigidBody>());
  auto& bearer = tool.Add<RopeJoint>();
  bearer.Anchor = kHandle;
  bearer.Connect(links.front()->Need<RigidBody>());
  // The strands add up to 10.2 m and this allows 10.3 m. The light links lead the motion until the
  // heavy tool stretches their joints by 10 cm, and then this joint takes the load.
  bearer.Length = kStrands * kLink + 0.1f;
  return tool;
}

Mesh BucketShape() {
  MeshBuilder shape;
  shape.Paint(Color::Hex(0xe8541e))
      .Lathe(kZero, kUp,
             {{0, 0},
              {0.55f, 0},
              {0.85f, 1.1f},
              {0.9f, 1.15f},
              {0.8f, 1.15f},
              {0.5f, 0.1f},
              {0, 0.1f}})
      .Paint(Color::Hex(0x2b2b2b))
      .Torus({0, 1.12f, 0}, kUp, 0.88f, 0.05f, 20);
  // The straps from the rim up to the handle.
  for (int strap = 0; strap < 4; ++strap) {
    // At 45, 135, 225 and 315 degrees round the rim.
    const Vec3 rim = AngleAxis(45 + 90.0f * strap, kUp) * Vec3(0.85f, 1.12f, 0);
    shape.Cylinder(rim, {0, 2.3f, 0}, 0.03f, 5);
  }
  return shape.Build();
}

}  // namespace

Bucket& AddBucket(Object& parent) {
  Object& rig = parent.AddChild("Bucket rig");
  const std::vector<Object*> links = AddRope(rig);
  Object& tool = HangTool(rig, links, 60);
  tool.Add<MeshRenderer>(Share(BucketShape()), MakeMaterial({.TwoSided = true, .Shine = 0.35f}));
  auto& shell = tool.Add<CapsuleCollider>();
  shell.Center = {0, 0.7f, 0};
  shell.Radius = 0.8f;
  shell.Height = 1.6f;

  auto& bucket = tool.Add<Bucket>();
  bucket.firstJoin = *links.front();
  bucket.audioWaterfall = AddCue(tool, PouringWater(), 0.6f);
  bucket.audioWaterfall->Loop = true;
  bucket.audioGetWaterStart = AddCue(tool, WaterSlap(), 0.7f);
  bucket.audioGetWaterIdle = AddCue(tool, PouringWater(), 0.35f);
  bucket.audioGetWaterIdle->Loop = true;
  // The same pouring sound as the waterfall's, played slower and so deeper.
  bucket.audioGetWaterIdle->Pitch = 0.6f;

  // A child of the tool, so the stream leaves through the bucket's floor and tilts with it.
  Object& fall = tool.AddChild("Waterfall", {0, 0.1f, 0}, LookRotation(-kUp));
  bucket.WaterFall = fall.Add<ParticleSystem>(FallingWater(1.6f));
  Object& splash = tool.AddChild("Splash", {0, 0.3f, 0}, LookRotation(kUp));
  ParticleSettings spray = ScoopSpray(1.6f);
  // Keeps the splash from starting as soon as the bucket is added.
  spray.PlayOnEnable = false;
  bucket.Splash = splash.Add<ParticleSystem>(spray);
  return bucket;
}

}  // namespace vandrel

namespace vandrel {

Aimant& AddMagnet(Object& parent) {
  Object& rig = parent.AddChild("Magnet rig");
  const std::vector<Object*> links = AddRope(rig);
  Object& tool = HangTool(rig, links, 70);

  MeshBuilder shape;
  shape.Paint(Color::Hex(0x3b3f45))
      .Cylinder(kZero, {0, 0.7f, 0}, 1.3f, 20)
      .Paint(theme::kSun)
      .Cylinder({0, 0.25f, 0}, {0, 0.45f, 0}, 1.33f, 20)
      .Paint(Color::Hex(0x22252a))
      .Cone({0, 0.7f, 0}, {0, 1.5f, 0}, 0.9f, 0.2f, 12)
      .Cylinder({0, 1.4f, 0}, kHandle, 0.08f, 6);
  tool.Add<MeshRenderer>(Share(shape.Build()), MakeMaterial({.Shine = 0.5f}));
  auto& face = tool.Add<BoxCollider>();
  // Spans 0 to 0.7 m, like the disc, which gives the magnet a flat underside level with the one
  // that is drawn.
  face.Center = {0, 0.35f, 0};
  face.Size = {2.4f, 0.7f, 2.4f};
  face.Friction = 1;

  auto& magnet = tool.Add<Aimant>();
  magnet.firstJoin = *links.front();
  tool.Add<AudioSource>().Clip = MetalClank();
  return magnet;
}

CanMagnet& AddContainer(Object& parent, const Pose& at, float length, int paint) {
  static const std::array kPaints{Color::Hex(0xc8412f), Color::Hex(0x2f6fb5), Color::Hex(0x3c9a4e),
                                  Color::Hex(0xe0a21f), Color::Hex(0x7a4fa8)};
  constexpr float kWide = 2.4f, kTall = 2.6f;
  // Starts 2 cm clear of the spot, so that the solid box does not begin sunk into level ground.
  Object& object = parent.AddChild("Container", at.Position + kUp * 0.02f, at.Rotation);
  object.SetTag("Aimant");

  // Numbers past the last paint wrap round: with five paints, 7 gives the third. The cast to an
  // unsigned type keeps the index in range for a negative number too.
  const Color base = kPaints.at(static_cast<size_t>(paint) % kPaints.size());
  MeshBuilder shape;
  shape.Paint(base).Box({0, kTall / 2, 0}, {kWide, kTall, length});
  // Ribbed sides, and doors at the back.
  shape.Paint(base.Shaded(0.78f));
  // Each rib is one bar through the whole container that shows 3 cm on either side. A length of 6
  // m gives ten, from z = -2.6 to 2.35.
  for (float z = -length / 2 + 0.4f; z < length / 2 - 0.2f; z += 0.55f) {
    shape.Box({0, kTall / 2, z}, {kWide + 0.06f, kTall - 0.3f, 0.12f});
  }
  shape.Paint(Color::Hex(0xd8d8d8))
      .Box({0, kTall / 2, -length / 2 - 0.03f}, {0.08f, kTall - 0.3f, 0.06f});
  object.Add<MeshRenderer>(Share(shape.Build()), MakeMaterial({.Shine = 0.3f}));

  auto& box = object.Add<BoxCollider>();
  box.Center = {0, kTall / 2, 0};
  box.Size = {kWide, kTall, length};
  auto& body = object.Add<RigidBody>();
  body.SetMass(80);
  body.AngularDrag = 1;
  Object& reach = object.AddChild("Reach");
  // A trigger that reaches 1.5 m past the container on all four sides, and from 0.5 m below its
  // floor to 2.5 m above its roof. It has an object of its own, apart from the solid box.
  auto& near = reach.Add<BoxCollider>();
  near.Center = {0, kTall / 2 + 1, 0};
  near.Size = {kWide + 3, kTall + 3, length + 3};
  near.SetTrigger(true);

  auto& can = object.Add<CanMagnet>();
  can.colorActive = Color::Hex(0xb6ff7a);
  object.Add<AudioSource>().Clip = MetalClank();
  return can;
}

DockerEnd& AddPlatform(Object& parent, const Pose& at, float size) {
  Object& object = parent.AddChild("Platform", at.Position, at.Rotation);
  auto& zone = object.Add<BoxCollider>();
  zone.Center = {0, 4, 0};
  zone.Size = {size, 8, size};
  // The platform has no solid collider. Loads rest on the ground beneath it, and this box, 8 m
  // high, only notices them.
  zone.SetTrigger(true);

  // A frame of light round it, and a cross on the ground.
  MeshBuilder frame;
  frame.Paint(theme::kSun);
  for (const float side : {-1.0f, 1.0f}) {
    frame.Box({side * size / 2, 0.3f, 0}, {0.4f, 0.6f, size});
    frame.Box({0, 0.3f, side * size / 2}, {size, 0.6f, 0.4f});
  }
  // Turns only what is added after it, so the frame has to be finished first.
  frame.Turn({0, 45, 0})
      .Box({0, 0.05f, 0}, {0.6f, 0.1f, size})
      .Box({0, 0.05f, 0}, {size, 0.1f, 0.6f});
  auto& look = object.Add<MeshRenderer>(
      Share(frame.Build()), MakeMaterial({.Lit = false, .Emission = theme::kSun.Shaded(0.4f)}));
  look.CastsShadow = false;
  return object.Add<DockerEnd>();
}

}  // namespace vandrel
