#pragma once

#include "platform/physics.h"

namespace vandrel {

/// A tool that hangs on a rope of jointed links below the player's helicopter. The first link is
/// kinematic and held under the helicopter's anchor; when the mission ends, it is let go and the
/// rope falls with whatever it carries. The tool's parent is the whole rig.
///
/// Slung tools never touch the helicopter that carries them.
class SlungTool : public Component {
 public:
  Ref<Object> firstJoin;  ///< the rope's first link
  Ref<RigidBody> firstJoinBody;

  void OnWake() override;
  void OnStep() override;

 private:
  bool firstUpdate = false;  ///< the rig has been brought under the helicopter
};

}  // namespace vandrel
