#pragma once

#include "platform/render.h"

namespace vandrel {

/// What the rings of one chain share.
class CheckMat : public Component {
 public:
  Event<> ValideEvent;                                ///< the active ring was passed
  Event<> MissEvent;                                  ///< another was entered
  SharedMaterial matActiveOpaque, matInactiveOpaque;  ///< for a ring's rim
  SharedMaterial matActiveTrans, matInactiveTrans;    ///< for its veil
};

/// A ring to pass through. Its object has the trigger, and draws the veil.
class CheckOne : public Component {
 public:
  Ref<CheckOne> nextCheck;
  Ref<CheckMat> myCheckmat;
  Ref<MeshRenderer> childRenderer;  ///< the rim; optional

  bool isActive = false;
  bool listeningToCollisions = true;  ///< false once it has been passed

  /// Makes it the one to pass now.
  void startClignote() { Light(true); }
  void stopClignote(bool desactive);

  void OnWake() override { Light(false); }
  void OnTriggerEnter(Collider& other) override;

 private:
  void Light(bool active);
};

}  // namespace vandrel
