#include "content/missions/slung_tools.h"

#include "content/kit/mesh_builder.h"
#include "content/missions/mission_effects.h"
#include "content/screens/cues.h"
#include "core/layers.h"
#include "missions/actors/bucket.h"
#include "platform/physics/joint.h"
#include "platform/render.h"

namespace vandrel {
namespace {

constexpr int kStrands = 6;
constexpr float kLink = 1.7f;   ///< metres
constexpr float kRopeMass = 6;  ///< kg a link
constexpr Vec3 kHandle{0, 2.3f, 0};

/// The pin held under the helicopter, then a strand for each link, each from its own origin to
/// that of the next, laid out along +x. The rope has no colliders: only its tool touches anything.
std::vector<Object*> AddRope(Object& rig) {
  static const SharedMesh strand =
      Share(MeshBuilder().Cylinder(kZero, {kLink, 0, 0}, 0.05f, 6).Build());
  static const SharedMaterial rope = MakeMaterial({.Tint = Color::Hex(0x3a3430), .Shine = 0.1f});

  std::vector<Object*> links;
  for (int i = 0; i <= kStrands; ++i) {
    const float along = static_cast<float>(std::max(i - 1, 0)) * kLink;
    Object& link = rig.AddChild(i == 0 ? "Rope top" : "Rope", {along, 0.5f, 0});
    auto& body = link.Add<RigidBody>();
    body.SetMass(kRopeMass);
    body.SetInertia(Vec3(1.5f));
    body.Drag = 0.3f;
    body.AngularDrag = 2;
    if (i == 0) {
      body.SetKinematic(true);
    } else {
      link.Add<MeshRenderer>(strand, rope).CastsShadow = false;
      link.Add<BallJoint>().Connect(*links.back()->Get<RigidBody>());
    }
    links.push_back(&link);
  }
  return links;
}

/// Hangs the tool from the last link by its handle, lying on its side at the end of the rope, and
/// ties it to the top with a rope joint that bears its weight.
Object& HangTool(Object& rig, const std::vector<Object*>& links, float mass) {
  const Vec3 end = links.back()->LocalPosition() + Vec3(kLink, 0, 0);
  const Quat on_side = FromToRotation(kUp, -kRight);
  Object& tool = rig.AddChild("Tool", end - on_side * kHandle, on_side);
  tool.SetLayer(SlungToolLayer);
  auto& body = tool.Add<RigidBody>();
  body.SetMass(mass);
  body.Drag = 0.35f;
  body.AngularDrag = 2;
  auto& hook = tool.Add<BallJoint>();
  hook.Anchor = kHandle;
  hook.Connect(*links.back()->Get<RigidBody>());
  auto& bearer = tool.Add<RopeJoint>();
  bearer.Anchor = kHandle;
  bearer.Connect(*links.front()->Get<RigidBody>());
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
  bucket.audioGetWaterIdle->Pitch = 0.6f;

  Object& fall = tool.AddChild("Waterfall", {0, 0.1f, 0}, LookRotation(-kUp));
  bucket.WaterFall = fall.Add<ParticleSystem>(FallingWater(1.6f));
  Object& splash = tool.AddChild("Splash", {0, 0.3f, 0}, LookRotation(kUp));
  ParticleSettings spray = ScoopSpray(1.6f);
  spray.PlayOnEnable = false;
  bucket.Splash = splash.Add<ParticleSystem>(spray);
  return bucket;
}

}  // namespace vandrel
