#pragma once

#include "content/player/figure/outfit.h"
#include "platform/animation.h"
#include "platform/geometry.h"
#include "platform/scene.h"

namespace vandrel {

/// The meshes of one outfit, which any number of figures share.
struct FigureMeshes {
  explicit FigureMeshes(const Outfit& outfit);

  float Girth;
  SharedMesh Head, Chest, Hips, Arm, Forearm, Thigh, Shin, Foot;
};

/// Gives `model` the joints of the skeleton, and an animator that plays FigureMotion.
Animator& MakeFigure(Object& model, const FigureMeshes& meshes);

/// Gives the limbs of a figure that is still asleep their bodies, colliders and joints.
void AddRagdollLimbs(Object& model);

}  // namespace vandrel
