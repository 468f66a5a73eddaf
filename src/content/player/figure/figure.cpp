/*
 * Builds a figure as a tree of named child objects, each drawn with a mesh from a shared set, and
 * can then give that tree what it needs to fall as a ragdoll. MakeFigure places the parts and adds
 * the animator. AddRagdollLimbs looks the same parts up by name and hangs bodies, colliders and
 * joints on them, so it needs a finished figure, and a part renamed in one must be renamed in the
 * other.
 */
#include "content/player/figure/figure.h"

#include "content/player/figure/figure_motion.h"
#include "content/player/figure/figure_shapes.h"
#include "content/player/figure/skeleton.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace vandrel {

namespace {

using namespace skeleton;

/// A limb's body is a capsule from `top` to `bottom` on its joint's y axis.
Object& AddLimbBody(Object& model, const std::string& name, float mass, float radius, float top,
                    float bottom) {
  Object& limb = *model.FindChild(name);
  auto& shape = limb.Add<CapsuleCollider>();
  // `top` has to be the higher end, or the height turns negative. The hips run from 0.14 down to
  // -0.1, which gives a centre at 0.02 and a height of 0.24.
  shape.Center = kUp * ((top + bottom) / 2);
  shape.Radius = radius;
  shape.Height = top - bottom;
  auto& body = limb.Add<RigidBody>();
  body.SetMass(mass);
  body.Drag = 0.1f;
  body.AngularDrag = 2;
  return limb;
}

void AddBall(Object& limb, float swing) {
  auto& joint = limb.Add<BallJoint>();
  joint.Axis = kUp;
  joint.MaxSwing = swing;
  joint.MaxTwist = 25;
  // The parent must already have its body, which is why AddRagdollLimbs works from the hips
  // outwards.
  joint.Connect(limb.Parent()->Need<RigidBody>());
}

void AddHinge(Object& limb, float min_angle, float max_angle) {
  auto& joint = limb.Add<HingeJoint>();
  joint.MinAngle = min_angle;
  joint.MaxAngle = max_angle;
  joint.Connect(limb.Parent()->Need<RigidBody>());
}

}  // namespace

FigureMeshes::FigureMeshes(const Outfit& outfit)
    : Girth(outfit.Girth),
      Head(Share(HeadShape(outfit))),
      Chest(Share(ChestShape(outfit))),
      Hips(Share(HipsShape(outfit))),
      Arm(Share(ArmShape(outfit))),
      Forearm(Share(ForearmShape(outfit))),
      Thigh(Share(ThighShape(outfit))),
      Shin(Share(ShinShape(outfit))),
      Foot(Share(FootShape(outfit))) {}

Animator& MakeFigure(Object& model, const FigureMeshes& meshes) {
  static const SharedMaterial cloth = MakeMaterial({.Shine = 0.08f, .Gloss = 0.3f});
  const auto joint = [](Object& parent, std::string name, Vec3 at, SharedMesh shape) -> Object& {
    Object& part = parent.AddChild(std::move(name), at);
    part.Add<MeshRenderer>(std::move(shape), cloth);
    return part;
  };

  Object& hips = joint(model, "Hips", kUp * kHipHeight, meshes.Hips);
  Object& chest = joint(hips, "Chest", kUp * kWaist, meshes.Chest);
  joint(chest, "Head", kUp * kNeck, meshes.Head);
  for (const float side : kSides) {
    // Girth moves the shoulders apart, while the thighs below keep the skeleton's own hip width.
    const Vec3 shoulder{side * kShoulderHalfWidth * meshes.Girth, kShoulderHeight, 0};
    Object& arm = joint(chest, JointName("Arm", side), shoulder, meshes.Arm);
    joint(arm, JointName("Forearm", side), -kUp * kUpperArm, meshes.Forearm);
    Object& thigh =
        joint(hips, JointName("Thigh", side), kRight * (side * kHipHalfWidth), meshes.Thigh);
    Object& shin = joint(thigh, JointName("Shin", side), -kUp * kThigh, meshes.Shin);
    joint(shin, JointName("Foot", side), -kUp * kShin, meshes.Foot);
  }
  return model.Add<Animator>(FigureMotion());
}

// The masses add up to 80: 40 for hips, chest and head, and 20 for the limbs of each side.
void AddRagdollLimbs(Object& model) {
  AddLimbBody(model, "Hips", 14, 0.12f, 0.14f, -0.1f);
  AddBall(AddLimbBody(model, "Chest", 20, 0.13f, 0.44f, 0.04f), 30);
  AddBall(AddLimbBody(model, "Head", 6, 0.15f, 0.33f, 0.02f), 35);
  for (const float side : kSides) {
    AddBall(AddLimbBody(model, JointName("Arm", side), 4, 0.05f, 0, -kUpperArm), 120);
    AddHinge(AddLimbBody(model, JointName("Forearm", side), 3, 0.045f, 0, -kForearm - 0.08f), -130,
             0);
    AddBall(AddLimbBody(model, JointName("Thigh", side), 8, 0.075f, -0.05f, -kThigh), 85);
    // The knee bends the opposite way to the elbow. The foot gets no body, so the shin's capsule
    // reaches on past the ankle by kAnkleHeight.
    AddHinge(AddLimbBody(model, JointName("Shin", side), 5, 0.065f, 0, -kShin - kAnkleHeight), 0,
             130);
  }
}

}  // namespace vandrel
