/*
 * Pins the rope's first link to the helicopter on each step, and releases it to physics once the
 * mission is finished or lost.
 */
#include "missions/actors/slung_tool.h"

#include "core/layers.h"
#include "player/control_manager.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

void SlungTool::OnWake() {
  firstJoinBody = firstJoin->Need<RigidBody>();
  Physics::IgnoreLayerCollision(SlungToolLayer, PlayerVehicleLayer);
}

void SlungTool::OnStep() {
  if (Config::Step == StepFinished || Config::Step == StepLost) {
    if (firstJoinBody->IsKinematic()) firstJoinBody->SetKinematic(false);
    return;
  }
  const Ref<HelicopterPhysics>& heli = Config::MyControl->MyHeli;
  if (!heli) return;
  const Object& anchor = *heli->LadderPos;
  // Just once, the whole rig jumps to the anchor, so the rope does not start stretched from
  // wherever it was placed.
  if (!std::exchange(firstUpdate, true)) Owner().Parent()->SetPosition(anchor.Position());
  firstJoin->SetPose({anchor.Position() + kUp * 0.5f, anchor.Rotation()});
}

}  // namespace vandrel
