#include "missions/blocks/rings.h"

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

// A vehicle enters once per collider, and its listener may leave the ring shown: a ring reports
// its passing once, whatever happens after.
void CheckOne::OnTriggerEnter(Collider& other) {
  if (!listeningToCollisions || !IsPlayer(other)) return;
  if (!isActive) return myCheckmat->MissEvent.Raise();
  listeningToCollisions = false;
  myCheckmat->ValideEvent.Raise();
}

}  // namespace vandrel
