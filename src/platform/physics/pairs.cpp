/*
 * Keeps one record for each pair of colliders in contact or overlap, and turns changes in it into
 * enter, stay and exit calls. Within a step, BeginContacts opens a round, NoteContacts fills
 * manifolds for the solver, and TallyImpulses reads back what it applied; several rounds add up.
 * NoteOverlap records triggers. Report comes last and queues its notices before calling any
 * component, since callbacks may alter the records. round_ points into pairs_, so no pair of the
 * current round may be erased before its tally.
 */
#include "platform/physics/pairs.h"

#include <algorithm>

#include "platform/physics/body.h"

namespace vandrel::simulation {
namespace {

using Contact = ContactFinder::Contact;

constexpr double kTouchingDistance = 0.01;  ///< metres
constexpr double kSamePointDistance = 0.02;

/// The contact farthest from all those that a manifold has, or null if it has them all.
const Contact* MostApart(std::span<const Contact> contacts, const btPersistentManifold& manifold) {
  const Contact* best = nullptr;
  double widest = kSamePointDistance;
  for (const Contact& contact : contacts) {
    // With one point held at 0 and others at 0.01, 0.5 and 1 m along a line, successive calls pick
    // 1, then 0.5, then null, since 0.01 lies within 2 cm of a held point.
    double gap = BT_LARGE_FLOAT;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      gap = std::min(gap, contact.Point.distance(manifold.getContactPoint(i).m_positionWorldOnB));
    }
    if (gap > widest) {
      widest = gap;
      best = &contact;
    }
  }
  return best;
}

/// What held the body at about this place a step ago: the solver's first guess.
double EarlierImpulse(const btPersistentManifold& earlier, const btVector3& arm) {
  // m_localPointA holds what NoteContacts gave it, an offset from the mover's centre of mass along
  // world axes, so a body that has moved still matches its earlier points.
  for (int i = 0; i < earlier.getNumContacts(); ++i) {
    const btManifoldPoint& point = earlier.getContactPoint(i);
    if (point.m_localPointA.distance(arm) < kSamePointDistance) return point.m_appliedImpulse;
  }
  return 0;
}

btVector3 ArrivalVelocity(const Fixture& fixture) {
  return fixture.Carrier ? fixture.Carrier->ArrivalVelocity : kZeroVector;
}

/// The object whose components hear of a collider's collisions.
Object& Holder(const Fixture& fixture) {
  return fixture.Carrier ? fixture.Carrier->Source.Owner() : fixture.Source.Owner();
}

bool HearsStays(const Fixture& fixture) {
  return fixture.Source.Owner().HearsTriggerStays() || Holder(fixture).HearsTriggerStays();
}

}  // namespace

Pairs::Pair& Pairs::Note(Fixture& first, Fixture& second, int64_t step) {
  // Ordering the ids gives one record whichever collider is named first. First and Second follow
  // the latest call, as the normals do.
  Pair& pair = pairs_[std::minmax(first.Id, second.Id)];
  pair.First = &first;
  pair.Second = &second;
  // Cleared only at the first note of a step: rounds of 3 and 2 give 5, and the next step starts
  // at 0.
  if (std::exchange(pair.NotedAt, step) != step) pair.Impulse = 0;
  return pair;
}

btPersistentManifold& Pairs::NoteContacts(Fixture& mover, Fixture& other,
                                          const btRigidBody& other_solid,
                                          std::span<const Contact> contacts, int64_t step) {
  Pair& pair = Note(mover, other, step);
  // Having a manifold is what marks a pair as solid for Report.
  if (!pair.Manifold) pair.Manifold = std::make_unique<btPersistentManifold>();
  round_.push_back(&pair);

  const btRigidBody& solid = mover.Carrier->Solid;
  btPersistentManifold fresh(&solid, &other_solid, 0, kContactReach, BT_LARGE_FLOAT);
  // The deepest contact goes in first, so contacts must not be empty.
  const Contact* contact = &*std::ranges::min_element(contacts, {}, &Contact::Distance);
  pair.HasTouched |= contact->Distance < kTouchingDistance;
  while (contact && fresh.getNumContacts() < MANIFOLD_CACHE_SIZE) {
    const btVector3 arm = contact->Point - solid.getCenterOfMassPosition();
    btManifoldPoint point(arm, kZeroVector, contact->Normal, contact->Distance);
    // The normal points at the mover, so a distance of -0.002 puts the mover's point 2 mm inside
    // the other.
    point.m_positionWorldOnA = contact->Point + contact->Normal * contact->Distance;
    point.m_positionWorldOnB = contact->Point;
    // Friction is the geometric mean, 0.4 and 0.9 giving 0.6, while the bouncier side decides the
    // restitution.
    point.m_combinedFriction = std::sqrt(mover.Source.Friction * other.Source.Friction);
    point.m_combinedRestitution = std::max(mover.Source.Bounce, other.Source.Bounce);
    point.m_appliedImpulse = EarlierImpulse(*pair.Manifold, arm);
    fresh.addManifoldPoint(point);
    contact = MostApart(contacts, fresh);
  }
  // Replaced only now, because the loop above reads the earlier impulses from it.
  return *pair.Manifold = fresh;
}

void Pairs::TallyImpulses() {
  for (Pair* pair : round_) {
    for (int i = 0; i < pair->Manifold->getNumContacts(); ++i) {
      pair->Impulse += pair->Manifold->getContactPoint(i).m_appliedImpulse;
    }
    // A contact noted at a distance counts as touching once the solver has had to push.
    pair->HasTouched |= pair->Impulse > 0;
  }
}

void Pairs::NoteOverlap(Fixture& first, Fixture& second, int64_t step) {
  Note(first, second, step).HearsStays = HearsStays(first) || HearsStays(second);
}

bool Pairs::HearsTriggers(const Fixture& fixture) {
  return fixture.Source.Owner().HearsTriggers() || Holder(fixture).HearsTriggers();
}

void Pairs::Forget(const Fixture& fixture) {
  std::erase_if(pairs_, [&](const auto& entry) {
    return entry.first.first == fixture.Id || entry.first.second == fixture.Id;
  });
}

void Pairs::Report(int64_t step) {
  notices_.clear();
  for (auto entry = pairs_.begin(); entry != pairs_.end();) {
    auto& [key, pair] = *entry;
    const bool is_noted = pair.NotedAt == step;
    const auto sought_at = pair.Manifold ? &Fixture::SoughtContactsAt : &Fixture::SoughtOverlapsAt;
    // A pair ends only if at least one side was searched in this step and the pair was not found.
    // Where neither was searched, the pair is kept as it stands.
    if (!is_noted && (pair.First->*sought_at == step || pair.Second->*sought_at == step)) {
      if (pair.HasEntered) Queue(key, pair, Phase::Exit);
      entry = pairs_.erase(entry);
      continue;
    }
    // Solids within reach wait to touch before they enter. After that they stay only while they
    // are noted, whereas triggers stay without a fresh note if someone listens.
    if (!pair.HasEntered && (!pair.Manifold || pair.HasTouched)) {
      pair.HasEntered = true;
      Queue(key, pair, Phase::Enter);
    } else if (pair.HasEntered && (pair.Manifold ? is_noted : pair.HearsStays)) {
      Queue(key, pair, Phase::Stay);
    }
    ++entry;
  }

  // Enters come first, so that a count of the colliders inside a zone never dips to 0 while one
  // part of a vehicle takes over from another.
  for (const Phase phase : {Phase::Enter, Phase::Stay, Phase::Exit}) {
    for (Notice& notice : notices_) {
      if (notice.When != phase || !IsStillDue(notice)) continue;
      if (notice.IsTrigger) {
        TellOfTrigger(notice);
      } else {
        TellOfCollision(notice);
      }
    }
  }
}

void Pairs::Queue(const Key& key, const Pair& pair, Phase when) {
  Notice& notice = notices_.emplace_back(
      Notice{key, when, !pair.Manifold, {pair.First->Source, pair.Second->Source}});
  if (notice.IsTrigger) return;
  notice.RelativeVelocity = ToVec3(ArrivalVelocity(*pair.Second) - ArrivalVelocity(*pair.First));
  if (when == Phase::Exit) return;
  notice.Impulse = static_cast<float>(pair.Impulse);
  for (int i = 0; i < pair.Manifold->getNumContacts(); ++i) {
    const btManifoldPoint& point = pair.Manifold->getContactPoint(i);
    notice.Contacts[notice.ContactCount++] = {ToVec3(point.m_positionWorldOnB),
                                              ToVec3(point.m_normalWorldOnB)};
  }
}

// An earlier callback of the same step may have switched off or destroyed either collider.
bool Pairs::IsStillDue(const Notice& notice) const {
  // An exit's pair is already erased, so its colliders are asked instead.
  if (notice.When != Phase::Exit) return pairs_.contains(notice.Id);
  return std::ranges::all_of(notice.Colliders, [](const Ref<Collider>& collider) {
    return collider && collider->IsRunning();
  });
}

void Pairs::TellOfCollision(Notice& notice) {
  const auto callback = std::array{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                   &Component::OnCollisionExit}[static_cast<int>(notice.When)];
  // Both sides hear of it whatever the first does: what is destroyed lasts to the frame's end.
  const std::array colliders{notice.Colliders[0].Get(), notice.Colliders[1].Get()};
  const std::array holders{&Holder(Fixture::Of(*colliders[0])),
                           &Holder(Fixture::Of(*colliders[1]))};
  const std::span contacts(notice.Contacts.data(), notice.ContactCount);
  for (const int side : {0, 1}) {
    const Collision collision{*colliders[side], *colliders[1 - side], notice.RelativeVelocity,
                              notice.Impulse, contacts};
    holders[side]->Notify([&](Component& component) { (component.*callback)(collision); });
    // Flipped for the second side: (0, -5, 0) becomes (0, 5, 0). The normals are turned in the
    // notice itself, which contacts views.
    notice.RelativeVelocity = -notice.RelativeVelocity;
    for (ContactPoint& contact : contacts) contact.Normal = -contact.Normal;
  }
}

void Pairs::TellOfTrigger(const Notice& notice) {
  const auto callback = std::array{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                   &Component::OnTriggerExit}[static_cast<int>(notice.When)];
  const std::array colliders{notice.Colliders[0].Get(), notice.Colliders[1].Get()};
  const std::array holders{&Holder(Fixture::Of(*colliders[0])),
                           &Holder(Fixture::Of(*colliders[1]))};
  for (const int side : {0, 1}) {
    Collider& other = *colliders[1 - side];
    const auto tell = [&](Component& component) { (component.*callback)(other); };
    Object& own = colliders[side]->Owner();
    own.Notify(tell);
    // A collider on the body's own object has one object in both roles, which must be told only
    // once.
    if (holders[side] != &own) holders[side]->Notify(tell);
  }
}

}  // namespace vandrel::simulation
