/*
 * Keeps the simulation's lists of bodies, fixtures and joints in line with the scene. Changes are
 * only noted when they happen, and `Refresh` takes them up together, bodies before fixtures. A
 * flag on each body or fixture tells whether it is in the stale, stirred or awake list, so flag
 * and list must change together. Whatever might lose its support or gain a new neighbour is
 * roused, because a step starts from the bodies that are awake.
 */
#include "platform/physics/space.h"

#include <algorithm>

#include "platform/scene/fault.h"

namespace vandrel::simulation {

Space::Space() {
  layers_met_.fill(kAllLayers);
  solver_settings_.m_timeStep = kStep;
  solver_settings_.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  solver_settings_.m_erp = 0.5;
  solver_settings_.m_erp2 = 0.4;
  // Every overlap is undone by moving the bodies, so that it never turns into speed.
  solver_settings_.m_splitImpulsePenetrationThreshold = 0;
  solver_settings_.m_splitImpulseTurnErp = 1;
  solver_settings_.m_restitutionVelocityThreshold = 1;
  solver_settings_.m_leastSquaresResidualThreshold = 1e-10;
}

void Space::Add(Fixture& fixture) {
  // Ids rise and are not reused. When two moving fixtures could both find the same contact, the
  // step leaves it to the one with the lower id.
  fixture.Id = ++fixtures_added_;
  Invalidate(fixture);
}

void Space::Add(Body& body) {
  bodies_.push_back(&body);
  body.ReadObject();
  body.ForgetMotion();
  Rouse(body);
  for (Collider* collider : body.Source.Owner().GetAllBelow<Collider>(Object::Search::Active)) {
    // These may now belong to this body, which the next refresh settles.
    if (Fixture& fixture = Fixture::Of(*collider); fixture.Tree) Invalidate(fixture);
  }
}

void Space::Add(const Joint& joint) { links_.emplace_back(joint); }

void Space::Remove(Fixture& fixture) {
  // Has to come before the fixture leaves its tree, because rousing the bodies around it needs the
  // tree and the bounds.
  Release(fixture);
  if (std::exchange(fixture.IsStale, false)) std::erase(stale_fixtures_, &fixture);
  if (std::exchange(fixture.IsStirred, false)) std::erase(stirred_, &fixture);
  broadphase_.Remove(fixture);
  fixture.LeaveBody();
}

void Space::Remove(Body& body) {
  for (const Link& link : links_) {
    if (Body* partner = link.Across(body)) Rouse(*partner);
  }
  // `LeaveBody` takes the fixture off this list, which is what ends the loop. Each one is then
  // marked stale, to be placed anew without this body.
  while (!body.Fixtures.empty()) {
    Fixture& fixture = *body.Fixtures.back();
    Release(fixture);
    fixture.LeaveBody();
    Invalidate(fixture);
  }
  if (std::exchange(body.IsAwake, false)) std::erase(awake_, &body);
  if (std::exchange(body.IsStale, false)) std::erase(stale_bodies_, &body);
  std::erase(bodies_, &body);
}

void Space::Remove(const Joint& joint) {
  std::erase_if(links_, [&](const Link& link) { return link.Is(joint); });
}

void Space::Invalidate(Fixture& fixture) {
  if (!std::exchange(fixture.IsStale, true)) stale_fixtures_.push_back(&fixture);
}

void Space::Invalidate(Body& body) {
  // The move comes from the simulation writing its own result, so there is nothing to read back.
  if (&body == being_written_) return;
  if (being_written_ && !body.IsKinematic()) {
    // A dynamic body is not carried along by the body above it: its object has to be put back.
    if (!std::exchange(body.IsUnwritten, true)) unwritten_.push_back(&body);
  } else if (!std::exchange(body.IsStale, true)) {
    stale_bodies_.push_back(&body);
  }
}

void Space::Refresh() {
  for (Body* body : stale_bodies_) {
    body->IsStale = false;
    const bool is_rescaled = body->ReadObject();
    for (Fixture* fixture : body->Fixtures) {
      // Shapes have the scale built in, so they must be rebuilt. The loop over the stale fixtures
      // below picks these up in the same refresh.
      if (is_rescaled) Invalidate(*fixture);
      broadphase_.Update(*fixture);
    }
    Rouse(*body);
  }
  stale_bodies_.clear();

  if (stale_fixtures_.empty()) return;
  for (Fixture* fixture : stale_fixtures_) {
    fixture->IsStale = false;
    Guarded(fixture->Source, [&] { RefreshFixture(*fixture); });
  }
  stale_fixtures_.clear();
  broadphase_.Balance();
}

void Space::RefreshFixture(Fixture& fixture) {
  // Roused here for bodies near the old place, and again after the refresh for those near the new
  // one. A crate must fall when its floor is moved away.
  if (!fixture.Carrier) RouseAround(fixture);
  fixture.Refresh();
  broadphase_.Update(fixture);
  // Asked again because the refresh may have given the fixture a body or taken it away.
  if (fixture.Carrier) {
    Rouse(*fixture.Carrier);
  } else {
    RouseAround(fixture);
    // Without a body the fixture is not reached through the awake list, so it must ask for its
    // trigger check.
    Stir(fixture);
  }
}

void Space::Stir(Fixture& fixture) {
  if (!std::exchange(fixture.IsStirred, true)) stirred_.push_back(&fixture);
}

void Space::Release(const Fixture& fixture) {
  pairs_.Forget(fixture);
  RouseAround(fixture);
}

void Space::RouseAround(const Fixture& fixture) {
  constexpr double kWheelReach = 3;  // metres that a body may stand above its ground
  if (!fixture.Tree || !fixture.IsSolid()) return;
  // This overwrites `near_`, so no caller may be looping over that list.
  broadphase_.FindInVolume(Grown(fixture.Bounds, kWheelReach), Broadphase::Among::Bodies, near_);
  for (const Fixture* other : near_) {
    if (other->IsDynamic() && other->Carrier->Source.IsRunning()) Rouse(*other->Carrier);
  }
}

void Space::Rouse(Body& body) {
  body.Rouse();
  Wake(body);
}

void Space::Wake(Body& body) {
  // New bodies go to the end, where the step's loop by index still reaches them, so waking spreads
  // through a whole heap.
  if (!std::exchange(body.IsAwake, true)) awake_.push_back(&body);
}

void Space::SetLayersMeet(int first, int second, bool meet) {
  if (((LayersMetBy(first) & MaskOf(second)) != 0) == meet) return;
  // The check above has shown that the bit is wrong, so flipping sets it right. Parting layers 3
  // and 5 clears bit 5 in entry 3 and bit 3 in entry 5. For a single layer, a second flip would
  // undo the first.
  layers_met_.at(first) ^= MaskOf(second);
  if (first != second) layers_met_.at(second) ^= MaskOf(first);

  const auto is_affected = [&](const Fixture* fixture) {
    return fixture->Layer() == first || fixture->Layer() == second;
  };
  for (Body* body : bodies_) {
    if (std::ranges::any_of(body->Fixtures, is_affected)) Rouse(*body);
  }
}

bool Space::CanMeet(const Fixture& first, const Fixture& second) const {
  // Two fixtures without a body both have a null carrier, so scenery never meets scenery.
  return first.Carrier != second.Carrier && (LayersMetBy(first.Layer()) & MaskOf(second.Layer())) &&
         std::ranges::none_of(first.Ignored, [&](const Ref<Collider>& ignored) {
           return ignored == &second.Source;
         });
}

bool Space::CanCollide(const Fixture& first, const Fixture& second) const {
  if (!first.IsSolid() || !second.IsSolid() || !CanMeet(first, second)) return false;
  // Bodies joined by a link do not collide. The null tests come first because `Across` gives null
  // for a link that does not hold the body, which would otherwise match scenery.
  return !first.Carrier || !second.Carrier || std::ranges::none_of(links_, [&](const Link& link) {
    return link.Across(*first.Carrier) == second.Carrier;
  });
}

}  // namespace vandrel::simulation
