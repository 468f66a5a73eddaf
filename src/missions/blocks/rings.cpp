#include "missions/blocks/rings.h"

#include "core/config.h"
#include "missions/blocks/zones.h"

namespace vandrel {

void CheckOne::stopClignote(bool desactive) {
  Light(false);
  Owner().SetActive(!desactive);
}

void CheckOne::Light(bool active) {
  isActive = active;
  const CheckMat& look = *myCheckmat;
  Owner().Need<MeshRenderer>().SetSurface(active ? look.matActiveTrans : look.matInactiveTrans);
  if (childRenderer)
    childRenderer->SetSurface(active ? look.matActiveOpaque : look.matInactiveOpaque);
}

// The mission hides a ring that has been passed, so each reports that once.
void CheckOne::Touch(const Collider& other) {
  if (!IsPlayer(other) || Config::Step != StepPlaying || !Owner().IsActiveSelf()) return;
  (isActive ? myCheckmat->ValideEvent : myCheckmat->MissEvent).Raise();
}

}  // namespace vandrel
