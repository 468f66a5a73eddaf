/*
 * Keeps a collider's shape, body and world bounds in step with its object. Refresh works in a
 * fixed order, shape, body, offset and then place, since each step uses what the one before it
 * settled. A body that merely moves needs only Place, which reuses the stored offset.
 */
#include "platform/physics/fixture.h"

#include "platform/physics/body.h"

namespace vandrel::simulation {

void Fixture::Refresh() {
  const Object& object = Source.Owner();
  const bool is_reshaped = NeedsShape || object.Scale() != scale_;
  if (is_reshaped) {
    Geometry = Source.MakeShape(object.Scale());
    NeedsShape = false;
    scale_ = object.Scale();
    local_bounds_ = Geometry->LocalBounds();
    local_middle_ = Geometry->LocalMiddle();
  }
  // A new shape leaves and rejoins even an unchanged body, because that is what invalidates the
  // body's mass.
  if (Body* const carrier = Body::Above(object); is_reshaped || carrier != Carrier) {
    LeaveBody();
    JoinBody(carrier);
  }
  // Scenery keeps its whole world pose as the offset, which is why it is placed from the identity.
  offset_ = Carrier ? Carrier->OffsetOf(object) : ToBullet(object.WorldPose());
  Place(Carrier ? Carrier->Frame() : btTransform::getIdentity());
}

void Fixture::JoinBody(Body* body) {
  Carrier = body;
  if (!Carrier) return;
  Carrier->Fixtures.push_back(this);
  Carrier->InvalidateMass();
}

void Fixture::LeaveBody() {
  if (!Carrier) return;
  std::erase(Carrier->Fixtures, this);
  Carrier->InvalidateMass();
  Carrier = nullptr;
}

void Fixture::Place(const btTransform& base) {
  const btTransform pose = base * offset_;
  Geometry->Place(pose);
  Bounds = Transformed(local_bounds_, pose);
}

bool Fixture::IsDynamic() const { return Carrier && !Carrier->IsKinematic(); }

}  // namespace vandrel::simulation
